#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/system/DateTime.h"
#include "platform/system/Files.h"

namespace rz {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const FilePath& file, const std::string& subject, const std::string& text) = 0;
};

class FilePicker {
public:
    using Answer = std::function<void(std::optional<FilePath>)>;

    virtual ~FilePicker() = default;
    /// Answers on the main thread, possibly many frames later; with nothing when the player cancelled.
    virtual void PickFile(Answer answer) = 0;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void OpenLink(const std::string& url) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

/// Notifications that the device shows later, while the game is in the background.
class Notifier {
public:
    enum class Importance { Low, Default };
    enum class Permission { Pending, Allowed, Denied };

    struct Channel {
        std::string Identifier;
        std::string Name;
        std::string Description;
        Importance Level = Importance::Default;
    };

    struct Message {
        std::string Title;
        std::string Text;
        std::string SmallIcon;
        DateTime FireTime;
        std::string ChannelIdentifier;
    };

    virtual ~Notifier() = default;
    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Returns the device's number for it.
    virtual int Schedule(const Message& message) = 0;
    virtual void CancelAll() = 0;
    /// Asks the player the first time; call again until the answer is no longer pending.
    virtual Permission RequestPermission() = 0;
};

/// The store that the game came from.
class Store {
public:
    virtual ~Store() = default;
    /// Requests the review flow and launches it if the store grants it.
    virtual void RequestReview() = 0;
    virtual void AwardAchievement(const std::string& identifier) = 0;
    virtual void ReportStat(const std::string& identifier, int value) = 0;
};

/// The services of the device. Until a host installs its own, they are those of `RecordingServices`.
struct Services {
    static Services& Current();

    ShareSheet* Sharing;
    FilePicker* Picker;
    LinkOpener* Links;
    rz::Clipboard* Clipboard;
    Notifier* Notifications;
    rz::Store* Store;
};

}  // namespace rz
