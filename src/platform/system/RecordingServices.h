#pragma once

#include <map>
#include <vector>

#include "platform/system/Services.h"

namespace rz {

/// A device that does nothing but remember what it was asked, for tests and scripted play.
class RecordingServices final : ShareSheet, FilePicker, LinkOpener, Clipboard, Notifier, Store {
public:
    struct SharedFile {
        FilePath File;
        std::string Subject;
        std::string Text;
    };

    static RecordingServices& Current();
    [[nodiscard]] Services AsServices() { return {this, this, this, this, this, this}; }

    /// What the player picks when asked for a file, and answers when asked to allow notifications.
    std::optional<FilePath> FileToPick;
    rz::Notifier::Permission PermissionAnswer = Permission::Allowed;

    std::vector<SharedFile> Shared;
    std::vector<std::string> OpenedLinks;
    std::string CopiedText;
    std::vector<Channel> Channels;
    std::vector<Message> Scheduled;
    int ReviewRequests = 0;
    /// How often each achievement was awarded.
    std::map<std::string, int> Achievements;
    std::map<std::string, int> Stats;

private:
    void Share(const FilePath& file, const std::string& subject, const std::string& text) override {
        Shared.push_back({file, subject, text});
    }
    void PickFile(Answer answer) override { answer(FileToPick); }
    void OpenLink(const std::string& url) override { OpenedLinks.push_back(url); }
    std::string ClipboardText() override { return CopiedText; }
    void SetClipboardText(const std::string& text) override { CopiedText = text; }
    void RegisterChannel(const Channel& channel) override { Channels.push_back(channel); }
    int Schedule(const Message& message) override {
        Scheduled.push_back(message);
        return static_cast<int>(Scheduled.size());
    }
    void CancelAll() override { Scheduled.clear(); }
    Permission RequestPermission() override { return PermissionAnswer; }
    void RequestReview() override { ++ReviewRequests; }
    void AwardAchievement(const std::string& identifier) override { ++Achievements[identifier]; }
    void ReportStat(const std::string& identifier, int value) override { Stats[identifier] = value; }
};

}  // namespace rz
