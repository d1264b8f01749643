/*
 * Schedules local notifications for the time the player is away. Game code adds entries to a saved
 * pending list. When the game goes offline, the idle reminders and the pending entries of active
 * channels are handed to the platform, and when the offline time is over everything is taken back.
 * The list therefore stays the source of truth, and the platform's copy is rebuilt for each
 * absence.
 */
#include "meta/notifications/NotificationManager.h"

#include "core/clock/GameTimeManager.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/math/Randomness.h"
#include "foundation/math/TimeUnits.h"
#include "foundation/translation/Trans.h"
#include "platform/scene/Routine.h"
#include "platform/system/Preferences.h"
#include "platform/system/Services.h"

namespace rz {
namespace {

// Records that the player was asked, not what the answer was.
constexpr std::string_view PERMISSION_PREFERENCE = "Notifications.Permission";
constexpr int SHORT_IDLE_HOURS = 12;
constexpr int HOURS_PER_DAY = 24;

Notifier& Platform() {
    return *Services::Current().Notifications;
}

// Send passes the same identifiers when it schedules, so a channel has to be in this list before a
// notification can use it.
void RegisterChannels() {
    using enum EnumNotificationChannel;
    // A new channel needs an entry here and a case in both switches below. Without the cases it
    // would get the idle identifier and count as inactive.
    for (const EnumNotificationChannel channel : {Idle, BattleVictory, BattleDefeat, Island, Ship, Trading}) {
        const std::string key = "Notifications/" + EnumName(channel) + "/Channel/";
        Platform().RegisterChannel({
            .Identifier = std::string(NotificationManager::EnumNotificationChannelToChannelID(channel)),
            .Name = Trans::Translate("Strings", key + "Name"),
            .Description = Trans::Translate("Strings", key + "Description"),
            .Level = channel == Idle ? Notifier::Importance::Low : Notifier::Importance::Default,
        });
    }
}

/// The answer changes nothing here: without the permission the platform just shows nothing.
Routine RequestPermission() {
    while (Platform().RequestPermission() == Notifier::Permission::Pending) co_await NextFrame();
}

}  // namespace

std::string_view NotificationManager::EnumNotificationChannelToChannelID(EnumNotificationChannel channel) {
    switch (channel) {
        case EnumNotificationChannel::BattleVictory: return ChannelBattleVictory;
        case EnumNotificationChannel::BattleDefeat: return ChannelBattleDefeat;
        case EnumNotificationChannel::Island: return ChannelIsland;
        case EnumNotificationChannel::Ship: return ChannelShip;
        case EnumNotificationChannel::Trading: return ChannelTrading;
        default: return ChannelIdle;
    }
}

bool NotificationManager::IsChannelActive(EnumNotificationChannel channel) const {
    switch (channel) {
        case EnumNotificationChannel::BattleVictory:
        case EnumNotificationChannel::BattleDefeat: return IsBattleChannelActive.Value();
        case EnumNotificationChannel::Island: return IsIslandChannelActive.Value();
        case EnumNotificationChannel::Ship: return IsShipChannelActive.Value();
        case EnumNotificationChannel::Trading: return IsTradingChannelActive.Value();
        // Idle has no single option. Its three reminders each have their own, which
        // PrepareIdleNotifications checks before it sends them.
        default: return false;
    }
}

PendingNotification NotificationManager::PrepareNotification(EnumNotificationChannel channel, std::string title,
                                                             std::string text, DateTime fireTime, bool fireAndForget) {
    PendingNotification notification;
    // The UID is saved with the entry, so a caller that saved it too can still cancel after
    // loading. The platform's own number changes with each sending and would not do.
    notification.UID = Helper::RandomUID();
    notification.Channel = channel;
    notification.Title = std::move(title);
    notification.Text = std::move(text);
    notification.FireTime = fireTime;
    if (fireAndForget) {
        // Sent without a look at the channel's option and never put in the list, so
        // CancelPendingNotification cannot find it. Only CancelAllNotifications takes it back.
        notification.Send();
    } else {
        // The list gets a copy of its own. A later Send marks that one as sent, not the one
        // returned here.
        PendingNotifications.push_back(notification);
    }
    return notification;
}

// Works on the list alone. A uid that is unknown or whose entry has already expired removes
// nothing.
void NotificationManager::CancelPendingNotification(std::string_view uid) {
    std::erase_if(PendingNotifications, [uid](const PendingNotification& pending) { return pending.UID == uid; });
}

void NotificationManager::PrepareIdleNotifications() {
    // The key is the common start of two translations, ending in /Caption and /Text. The time
    // counts from now, so this has to run at the moment the player leaves: the short reminder of
    // 12 hours fires 43200 seconds later.
    const auto remind = [this](const SettingsBoolOption& option, const std::string& key, int afterHours) {
        if (!option.Value()) return;
        PrepareNotification(EnumNotificationChannel::Idle, Trans::Translate("Strings", key + "/Caption"),
                            Trans::Translate("Strings", key + "/Text"),
                            DateTime::Now().AddSeconds(afterHours * SECONDS_PER_HOUR), true);
    };
    remind(IsIdleShortActive, "Notifications/Idle/Short", SHORT_IDLE_HOURS);
    remind(IsIdleMediumActive, "Notifications/Idle/Medium", HOURS_PER_DAY);
    // The last reminder comes when the longest counted absence is reached, so it moves along with
    // MAX_DAYS_OFFLINE.
    remind(IsIdleLongActive, "Notifications/Idle/Long", GameTimeManager::Instance()->MAX_DAYS_OFFLINE * HOURS_PER_DAY);
}

void NotificationManager::ProcessPendingNotifications() {
    // Dropping the expired entries first keeps a time that has already passed from being
    // scheduled.
    std::erase_if(PendingNotifications, [](const PendingNotification& pending) { return pending.IsExpired(); });
    for (auto pending = PendingNotifications.rbegin(); pending != PendingNotifications.rend(); ++pending) {
        // An entry of an inactive channel is skipped but kept. If the player turns the channel on
        // before its time comes, a later absence still sends it.
        if (IsChannelActive(pending->Channel)) pending->Send();
    }
}

void NotificationManager::CancelAllNotifications() {
    Platform().CancelAll();
    // Send does nothing for an entry marked as sent. Without clearing the marks, the next absence
    // would schedule none of these again.
    for (PendingNotification& pending : PendingNotifications) pending.Sent = false;
}

void NotificationManager::Reset() {
    PendingNotifications.clear();
    // The platform may hold idle reminders too, which are not in the list, so clearing the list
    // alone would not be enough.
    CancelAllNotifications();
}

void NotificationManager::OnCreate() {
    Singleton::OnCreate();
    for (SettingsBoolOption* option :
         {&IsIdleShortActive, &IsIdleMediumActive, &IsIdleLongActive, &IsBattleChannelActive, &IsIslandChannelActive,
          &IsShipChannelActive, &IsTradingChannelActive}) {
        // The options are initialised before the handlers that read them are subscribed.
        option->Init();
    }
    RegisterChannels();
    GameTimeManager::OnOffline.Subscribe<&NotificationManager::PrepareIdleNotifications>(this);
    GameTimeManager::OnOffline.Subscribe<&NotificationManager::ProcessPendingNotifications>(this);
    // The platform may still hold notifications from an earlier run of the game. They are
    // withdrawn at start, since the list will schedule its own again.
    CancelAllNotifications();
    GameTimeManager::OnOfflineFinished.Subscribe<&NotificationManager::CancelAllNotifications>(this);
}

void NotificationManager::OnStart() {
    // A preference that was never set reads as 0, so the question is asked once.
    if (Preferences::GetInt(PERMISSION_PREFERENCE) != 0) return;
    StartRoutine(RequestPermission());
    // Set as soon as the question is under way, without waiting for the routine to end.
    Preferences::SetInt(PERMISSION_PREFERENCE, 1);
}

void NotificationManager::OnDestroy() {
    // The events are static and hold a pointer to this object, so each subscription from OnCreate
    // needs its counterpart here.
    GameTimeManager::OnOffline.Unsubscribe<&NotificationManager::PrepareIdleNotifications>(this);
    GameTimeManager::OnOffline.Unsubscribe<&NotificationManager::ProcessPendingNotifications>(this);
    GameTimeManager::OnOfflineFinished.Unsubscribe<&NotificationManager::CancelAllNotifications>(this);
    Singleton::OnDestroy();
}

void NotificationManager::WriteAsJson(JsonWriter& writer) const {
    // Idle reminders are not part of the save, as every absence prepares new ones.
    WriteObjectList(writer, "PendingNotifications", PendingNotifications);
}

void NotificationManager::LoadFromJson(const JsonValue& json) {
    DeserializeObjectList(json, "PendingNotifications", PendingNotifications);
}

}  // namespace rz
