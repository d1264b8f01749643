#pragma once

#include <vector>

#include "desktop/Process.h"
#include "platform/system/Services.h"

namespace rz {

/// A phone's services as far as a desktop has them. They are the current ones while this object lives. A helper program
/// that is not installed costs one line in the log.
class DesktopServices final : ShareSheet, FilePicker, LinkOpener, Clipboard, Notifier, Store {
public:
    DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
    ~DesktopServices() override;

    /// Call often, also while the game is paused: shows the notifications that are due and answers for the picker.
    void Update();

private:
    /// Shows the file in the file manager.
    void Share(const FilePath& file, const std::string& subject, const std::string& text) override;
    void PickFile(Answer answer) override;
    void OpenLink(const std::string& url) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

    void RegisterChannel(const Channel& channel) override { Channels.push_back(channel); }
    int Schedule(const Message& message) override;
    void CancelAll() override { Scheduled.clear(); }
    Permission RequestPermission() override { return Permission::Allowed; }

    // The desktop game comes from no store, so there is nobody to tell.
    void RequestReview() override {}
    void AwardAchievement(const std::string&) override {}
    void ReportStat(const std::string&, int) override {}

    void Launch(std::vector<std::string> arguments);
    void Notify(const Message& message);
    void AnswerPicker();

    Services Previous;
    std::vector<Process> Helpers;
    std::optional<Process> Picker;
    Answer OnPicked;
    std::vector<Channel> Channels;
    std::vector<Message> Scheduled;
    int LastNotification = 0;
};

}  // namespace rz
