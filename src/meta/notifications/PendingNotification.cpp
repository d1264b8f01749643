/*
 * Holds one scheduled notification, hands it to the platform at most once at a time and converts
 * it to and from JSON. Sent is the guard: Send sets it, and NotificationManager clears it after
 * withdrawing everything from the platform.
 */
#include "meta/notifications/PendingNotification.h"

#include "foundation/json/JsonExtensions.h"
#include "meta/notifications/NotificationManager.h"
#include "platform/base/Error.h"
#include "platform/system/Services.h"

namespace rz {
namespace {

/// The platform's number is only a note, so one that cannot be read does not cost the player a save.
int ReadNotificationID(const JsonValue& json) {
    try {
        // Covers both cases: a missing number gives 0 through the default, an unreadable one
        // through the catch.
        return AsValue(json, "NotificationID", 0);
    } catch (const Error&) {
        return 0;
    }
}

}  // namespace

bool PendingNotification::IsExpired() const {
    // An entry that is due exactly now already counts as expired.
    return DateTime::Now() >= FireTime;
}

std::string_view PendingNotification::ChannelID() const {
    return NotificationManager::EnumNotificationChannelToChannelID(Channel);
}

void PendingNotification::Send() {
    if (Sent) return;
    const std::string channel(ChannelID());
    // The channel identifier also names the small icon, so each channel needs an icon of that
    // name.
    NotificationID = Services::Current().Notifications->Schedule(
        {.Title = Title, .Text = Text, .SmallIcon = channel, .FireTime = FireTime, .ChannelIdentifier = channel});
    Sent = true;
}

void PendingNotification::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Channel", Channel);
    WritePropertyNameAndValue(writer, "UID", UID);
    WritePropertyNameAndValue(writer, "NotificationID", NotificationID);
    WritePropertyNameAndValue(writer, "Title", Title);
    WritePropertyNameAndValue(writer, "Text", Text);
    WritePropertyNameAndValue(writer, "FireTime", FireTime);
}

void PendingNotification::LoadFromJson(const JsonValue& json) {
    // Channel, title, text and time are required, while a missing UID or platform number is
    // tolerated.
    Channel = RequiredValue<EnumNotificationChannel>(json, "Channel");
    UID = AsValue(json, "UID", "");
    NotificationID = ReadNotificationID(json);
    Title = RequiredValue<std::string>(json, "Title");
    Text = RequiredValue<std::string>(json, "Text");
    FireTime = RequiredValue<DateTime>(json, "FireTime");
    // Loading may reuse an object that was sent before. Without this, Send would skip it.
    Sent = false;
}

}  // namespace rz
