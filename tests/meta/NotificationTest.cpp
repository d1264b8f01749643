/*
 * Plans notifications in a running game, then pauses the application and reads what was handed to
 * the device. The manager keeps the messages while the game is in front, schedules them at each
 * pause and takes them back on resuming. The tests vary expiry, cancelling, the switches in the
 * settings, and loading.
 */
#include "meta/ProgressionGame.h"
#include "meta/notifications/NotificationManager.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"

namespace rz {
namespace {

using enum EnumNotificationChannel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int HOUR = 3600;

class NotificationTest : public ProgressionGame {
protected:
    void SetUp() override {
        StartWithoutTutorial();
        // Leaves the list empty, so the tests see just what they prepare.
        Notifications().Reset();
    }

    static NotificationManager& Notifications() { return *NotificationManager::Instance(); }
    static std::string Prepare(EnumNotificationChannel channel, int inSeconds) {
        return Notifications().PrepareNotification(channel, "Title", "Text", DateTime::Now().AddSeconds(inSeconds)).UID;
    }

    /// Channel and hour of what the device holds while the game is in the background.
    std::vector<std::pair<std::string, int>> ScheduledInTheBackground() {
        // Empty before the pause and again after resuming: the device must hold nothing while the
        // game is in front.
        EXPECT_THAT(Device().Scheduled, IsEmpty());
        Application::Current().SetPaused(true);
        std::vector<std::pair<std::string, int>> scheduled;
        for (const Notifier::Message& message : Device().Scheduled) {
            EXPECT_EQ(message.SmallIcon, message.ChannelIdentifier);
            // Rounding absorbs the seconds played since preparing: 2 hours less 2 seconds still
            // gives 2.
            scheduled.emplace_back(message.ChannelIdentifier,
                                   RoundToInt(message.FireTime.SecondsSince(DateTime::Now()) / HOUR));
        }
        Application::Current().SetPaused(false);
        RunUntilLive();
        EXPECT_THAT(Device().Scheduled, IsEmpty());
        return scheduled;
    }
};

TEST_F(NotificationTest, ReachTheDeviceOnEveryPauseUntilTheyExpireOrAreCancelled) {
    Prepare(Island, 1);
    Prepare(BattleDefeat, HOUR);
    const std::string ship = Prepare(Ship, 2 * HOUR);
    // Outlasts the Island notification of 1 second, which must then be gone from the pending list
    // as well.
    RunSeconds(2);
    EXPECT_THAT(ScheduledInTheBackground(), ElementsAre(Pair("ship", 2), Pair("defeat", 1)));
    EXPECT_EQ(Notifications().PendingNotifications.size(), 2u);

    Restart();
    // The battle switch filters what is scheduled and leaves the pending entry alone, so switching
    // it on again brings the defeat back.
    Fire("Settings/NotificationsBattle/OnToggle");
    EXPECT_THAT(ScheduledInTheBackground(), ElementsAre(Pair("ship", 2)));

    Fire("Settings/NotificationsBattle/OnToggle");
    Notifications().CancelPendingNotification(ship);
    EXPECT_THAT(ScheduledInTheBackground(), ElementsAre(Pair("defeat", 1)));
}

TEST_F(NotificationTest, RemindersComeOnlyOnRequestAndAreNotKept) {
    EXPECT_THAT(ScheduledInTheBackground(), IsEmpty());
    for (const char* length : {"Short", "Medium", "Long"})
        Fire(fmt::format("Settings/NotificationsIdle{}/OnToggle", length));
    EXPECT_THAT(ScheduledInTheBackground(), ElementsAre(Pair("idle", 12), Pair("idle", 24), Pair("idle", 168)));
    EXPECT_THAT(Notifications().PendingNotifications, IsEmpty());
}

TEST_F(NotificationTest, AnUnreadableDeviceNumberDoesNotFailTheLoad) {
    const auto record = [](const char* members) {
        // Doubled braces are literal to fmt; the two single pairs take the time and the members
        // under test.
        return fmt::format(R"({{"PendingNotifications":[{{"Channel":3,"Title":"a","FireTime":{},{}}}]}})",
                           DateTime::Now().ToBinary(), members);
    };
    // An unreadable NotificationID becomes 0, while a missing Text fails the load.
    Load(Notifications(), record(R"("Text":"b","NotificationID":"x")"));
    EXPECT_EQ(Notifications().PendingNotifications.at(0).NotificationID, 0);
    EXPECT_THROW(Load(Notifications(), record(R"("NotificationID":1)")), Error);
}

}  // namespace
}  // namespace rz
