#pragma once

#include <string>
#include <string_view>

#include "foundation/json/IJsonSerializableObject.h"
#include "meta/notifications/EnumNotificationChannel.h"
#include "platform/system/DateTime.h"

namespace rz {

/// A notification of something that will happen at a known time, in case the game is in the background by then.
class PendingNotification final : public IJsonSerializableObject {
public:
    std::string UID;
    EnumNotificationChannel Channel = EnumNotificationChannel::Idle;
    /// Already translated, like the text.
    std::string Title;
    std::string Text;
    /// Whether the platform holds it right now. Not saved.
    bool Sent = false;
    /// What the platform called it when it was last sent.
    int NotificationID = 0;
    DateTime FireTime;

    [[nodiscard]] bool IsExpired() const;
    [[nodiscard]] std::string_view ChannelID() const;
    /// Hands it to the platform, unless that already holds it.
    void Send();

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
