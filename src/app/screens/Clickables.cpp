/*
 * Walks the element tree of each active canvas that is on screen, parents before their children,
 * and lists a control once for each of its commands, or once under its object's name if it has
 * none.
 */
#include "app/screens/Clickables.h"

#include "foundation/binding/LiveBindingEvent.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Element.h"
#include "platform/controls/ScrollView.h"

namespace rz {
namespace {

void Collect(Element& element, std::vector<Clickable>& found) {
    const SceneObject& object = element.Object();
    // A scroll view is not listed itself, yet its children are still visited, as are those of
    // elements without a control.
    if (element.Control() && !object.Find<ScrollView>()) {
        const std::vector<LiveBindingEvent*> commands = object.FindAll<LiveBindingEvent>();
        for (const LiveBindingEvent* command : commands)
            found.push_back({fmt::to_string(fmt::join(command->RegisteredPath(), "/")), &element});
        if (commands.empty()) found.push_back({object.Name, &element});
    }
    for (Element* child : element.Children()) Collect(*child, found);
}

}  // namespace

std::vector<Clickable> FindClickables() {
    std::vector<Clickable> found;
    for (const Canvas* canvas : Canvas::Active()) {
        if (canvas->IsOnScreen) Collect(canvas->Root(), found);
    }
    return found;
}

}  // namespace rz
