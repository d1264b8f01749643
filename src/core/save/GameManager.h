#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Singleton.h"

namespace rz {

/// Ties the game to the life of the application: it saves when the player leaves and replays when they come back.
class GameManager final : public Singleton<GameManager> {
public:
    /// The layouts that the interface chooses by.
    static constexpr bool IsMobile = true;
    static constexpr bool IsAndroid = true;
    static constexpr bool IsiOS = false;

    static inline bool IsQuitting = false;

    /// Authored. Without one there is nobody to write to.
    std::string SupportAddress;

    /// Every completed action of the player calls this, to be saved at once or after a delay in seconds.
    static void OnPlayerAction(std::optional<float> delay = std::nullopt);

    void QuitGame();
    /// Asks for a rating after that many seconds, once per device.
    void ShowRatingPrompt(float delay);
    void SendMail() const;
    void SendMailRaw(std::string_view subject, std::optional<std::string_view> body) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnApplicationPause(bool pause);
    void OnApplicationFocus(bool focus);
    void OnApplicationQuit();

    bool RatingPromptWasShown = false;
};

}  // namespace rz
