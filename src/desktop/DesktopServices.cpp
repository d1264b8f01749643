/*
 * Serves the game's requests through SDL's clipboard and helper programs, and stands in as the
 * current services from construction to destruction. Apart from the clipboard, requests start a
 * helper or queue a message; Update, called again and again, then drops ended helpers, shows due
 * messages and passes on the picker's result, all without waiting.
 */
#include "desktop/DesktopServices.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/system/Log.h"

namespace rz {

DesktopServices::DesktopServices()
    : Previous(std::exchange(Services::Current(), {this, this, this, this, this, this})) {}

DesktopServices::~DesktopServices() {
    Services::Current() = Previous;
}

void DesktopServices::Update() {
    // Poll also collects the exit status, without which an ended helper would stay behind as a
    // zombie process.
    std::erase_if(Helpers, [](Process& helper) { return helper.Poll().has_value(); });
    std::erase_if(Scheduled, [this](const Message& message) {
        const bool isDue = message.FireTime <= DateTime::Now();
        if (isDue) Notify(message);
        return isDue;
    });
    AnswerPicker();
}

void DesktopServices::Share(const FilePath& file, const std::string&, const std::string&) {
    // Made absolute first, since a bare file name has an empty parent.
    Launch({"xdg-open", std::filesystem::absolute(file).parent_path()});
}

void DesktopServices::PickFile(Answer answer) {
    // One picker at a time: a second request hears at once that nothing was picked, and the first
    // keeps its answer.
    if (Picker) return answer(std::nullopt);
    Picker = Process::Start({"zenity", "--file-selection"}, Process::Output::Collected);
    if (!Picker) Picker = Process::Start({"kdialog", "--getopenfilename"}, Process::Output::Collected);
    if (!Picker) {
        Log::Warning("Picking a file needs zenity or kdialog.");
        return answer(std::nullopt);
    }
    OnPicked = std::move(answer);
}

void DesktopServices::AnswerPicker() {
    const std::optional<bool> hasPicked = Picker ? Picker->Poll() : std::nullopt;
    if (!hasPicked) return;
    std::string file = Picker->Collected();
    if (file.ends_with('\n')) file.pop_back();
    // Both members are emptied before the answer runs, so that it may ask for another file.
    Picker.reset();
    const Answer answer = std::exchange(OnPicked, {});
    Log::Guard([&] { answer(*hasPicked && !file.empty() ? std::optional<FilePath>(file) : std::nullopt); });
}

void DesktopServices::OpenLink(const std::string& url) {
    Launch({"xdg-open", url});
}

std::string DesktopServices::ClipboardText() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopServices::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

int DesktopServices::Schedule(const Message& message) {
    Scheduled.push_back(message);
    return ++LastNotification;
}

void DesktopServices::Notify(const Message& message) {
    const auto channel = std::ranges::find(Channels, message.ChannelIdentifier, &Channel::Identifier);
    const bool isLow = channel != Channels.end() && channel->Level == Importance::Low;
    // The "--" ends the options, so that a title such as "-5 degrees" is shown and not parsed.
    Launch({"notify-send", "--app-name=Rovodazer", isLow ? "--urgency=low" : "--urgency=normal", "--", message.Title,
            message.Text});
}

void DesktopServices::Launch(std::vector<std::string> arguments) {
    if (std::optional<Process> helper = Process::Start(arguments)) {
        Helpers.push_back(std::move(*helper));
    } else {
        Log::Warning("{} is not installed.", arguments.front());
    }
}

}  // namespace rz
