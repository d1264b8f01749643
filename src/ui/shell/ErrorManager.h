#pragma once

#include <string>
#include <string_view>

#include "foundation/Singleton.h"

namespace rz {

struct LogEntry;

/// Turns every logged exception into a visible stop: it shows the error dialog and marks the save invalid, so that a
/// game in a broken state is never written over the player's save.
class ErrorManager final : public Singleton<ErrorManager> {
public:
    /// In 16-bit units. The earliest text is kept, since the first error is usually the cause of the rest.
    static constexpr std::size_t MAX_MESSAGE_LENGTH = 2000;

    const std::string& ErrorMessage() const { return _ErrorMessage; }

    void ShowError(std::string_view error, bool append);
    /// Shares the save together with the error text.
    void SendError();
    /// Hides the dialog and forgets the text.
    void Reset();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLogMessageReceived(const LogEntry& entry);
    void ShowDialog(bool shown);

    std::string _ErrorMessage;
};

}  // namespace rz
