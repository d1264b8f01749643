#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/options/SettingsBoolOption.h"
#include "meta/notifications/PendingNotification.h"

namespace rz {

/// Tells the player what happens while the game is in the background.
///
/// The world stands still there, so everything is scheduled ahead: the platform gets the pending notifications when
/// the game leaves, and gives them back when it returns.
class NotificationManager final : public Singleton<NotificationManager>, public IJsonSerializableObject {
public:
    static constexpr std::string_view ChannelIdle = "idle";
    static constexpr std::string_view ChannelBattleVictory = "victory";
    static constexpr std::string_view ChannelBattleDefeat = "defeat";
    static constexpr std::string_view ChannelIsland = "island";
    static constexpr std::string_view ChannelShip = "ship";
    static constexpr std::string_view ChannelTrading = "trade";

    std::vector<PendingNotification> PendingNotifications;
    SettingsBoolOption IsIdleShortActive{"NotificationsIdleShort", false};
    SettingsBoolOption IsIdleMediumActive{"NotificationsIdleMedium", false};
    SettingsBoolOption IsIdleLongActive{"NotificationsIdleLong", false};
    SettingsBoolOption IsBattleChannelActive{"NotificationsBattle", true};
    SettingsBoolOption IsIslandChannelActive{"NotificationsIsland", true};
    SettingsBoolOption IsShipChannelActive{"NotificationsShip", true};
    SettingsBoolOption IsTradingChannelActive{"NotificationsTrading", true};

    [[nodiscard]] static std::string_view EnumNotificationChannelToChannelID(EnumNotificationChannel channel);
    [[nodiscard]] bool IsChannelActive(EnumNotificationChannel channel) const;

    /// Keeps a notification pending, or with `fireAndForget` sends it at once. Returns a copy, whose `UID` the caller
    /// saves in order to cancel it.
    PendingNotification PrepareNotification(EnumNotificationChannel channel, std::string title, std::string text,
                                            DateTime fireTime, bool fireAndForget = false);
    void CancelPendingNotification(std::string_view uid);

    /// Schedules the reminders of a long absence that the player asked for.
    void PrepareIdleNotifications();
    /// Drops the pending notifications whose time has passed and sends the others.
    void ProcessPendingNotifications();
    /// Takes everything back from the platform. What was pending stays pending.
    void CancelAllNotifications();
    void Reset();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
