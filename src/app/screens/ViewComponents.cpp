/*
 * Registers small components and actions under the words that screen files use for them. Parts and
 * directives do their work while the object is being built and configure the component they add.
 * Actions only return a closure then, and look up the lock or scroll helper when they run.
 */
#include "app/screens/GameVocabulary.h"
#include "foundation/translation/LocaleDropdown.h"
#include "foundation/translation/TranslationFloatHelper.h"
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/screens/ScreenBuilder.h"
#include "ui/widgets/ButtonLock.h"
#include "ui/widgets/ButtonLockWrapper.h"
#include "ui/widgets/GridLayoutHelper.h"
#include "ui/widgets/ResetScrollHelper.h"
#include "ui/widgets/SafeAreaPadding.h"

namespace rz {
namespace {

// Fills in what both kinds of lock share. The guarded object must have an Image, whose tint
// becomes the color for both states; "locked-color" then replaces only TrueImageColor. The object
// has to be set before its tint is read.
void ReadGuard(ButtonGuard& guard, const BuildSite& site, const ScreenNode& part) {
    guard.LockedButton = &FindNear(site.Object, part.Require("guards"));
    guard.TrueImageColor = guard.FalseImageColor = guard.LockedButton->Require<Image>().Tint;
    if (part.Find("locked-color")) guard.TrueImageColor = site.Builder.Read(part.Get("locked-color")).AsColor();
}

void AddLock(BuildSite& site, const ScreenNode& part) {
    Ensure<Button>(site.Object);
    auto& lock = site.Object.AddComponent<ButtonLock>();
    ReadGuard(lock, site, part);
    if (part.Find("hint")) lock.HintText = &FindNear(site.Object, part.Get("hint"));
}

void AddLockWrapper(BuildSite& site, const ScreenNode& part) {
    auto& lock = site.Object.AddComponent<ButtonLockWrapper>();
    ReadGuard(lock, site, part);
    // The button that unlocks is another object here, so the Button is ensured on that one and not
    // on the object carrying the lock.
    lock.UnlockButton = &FindNear(site.Object, part.Require("toggle"));
    Ensure<Button>(*lock.UnlockButton);
    lock.Inplace = part.Find("in-place") && site.Builder.Read(part.Get("in-place")).AsBool();
}

void OpenAt(BuildSite& site, const ScreenAttribute& attribute) {
    // With "last" no helper is added, so nothing here sets a position.
    if (attribute.Value == "last") return;
    const Vec2 position = site.Builder.Read(attribute.Value).AsPair();
    auto& helper = site.Object.AddComponent<ResetScrollHelper>();
    helper.NormalizedPositionX = position.x;
    helper.NormalizedPositionY = position.y;
}

ScreenRegistry::Action Rewind(BuildSite& site, const std::vector<std::string_view>& names) {
    if (names.size() != 1) throw Error("'rewind' takes the name of one <Scroll>");
    // The name is copied because the closure outlives the views. The lookup happens at each run
    // and requires a ResetScrollHelper on the object found, such as the one "open-at" adds for a
    // pair.
    return [&sender = site.Object, name = std::string(names[0])] {
        FindNear(sender, name).Require<ResetScrollHelper>().Reset();
    };
}

// Searches upwards from the sender at each run, so the button can sit below the object that has
// the lock.
ScreenRegistry::Action Relock(BuildSite& site, const std::vector<std::string_view>& /*arguments*/) {
    return [&sender = site.Object] {
        Required(sender.FindUpwards<ButtonGuard>(), "lock around the button").SetLocked(true);
    };
}

}  // namespace

void RegisterViewComponents(ScreenRegistry& registry) {
    registry.Parts["ButtonLock"] = AddLock;
    registry.Parts["ButtonLockWrapper"] = AddLockWrapper;
    registry.Parts["SafeAreaPadding"] = [](BuildSite& site, const ScreenNode&) {
        site.Object.AddComponent<SafeAreaPadding>();
    };
    registry.Parts["LocaleDropdown"] = [](BuildSite& site, const ScreenNode&) {
        site.Object.AddComponent<LocaleDropdown>();
    };
    registry.Parts["GridLayoutHelper"] = [](BuildSite& site, const ScreenNode& part) {
        // Only the exact word "false" switches this off.
        site.Object.AddComponent<GridLayoutHelper>().KeepAspectRatio = part.Get("keep-aspect") != "false";
    };
    registry.Parts["TranslationFloatHelper"] = [](BuildSite& site, const ScreenNode& part) {
        site.Object.AddComponent<TranslationFloatHelper>().Value = site.Builder.Read(part.Require("value")).AsFloat();
    };
    registry.Directives.emplace_back("open-at", OpenAt);
    registry.Actions["relock"] = Relock;
    registry.Actions["rewind"] = Rewind;
}

}  // namespace rz
