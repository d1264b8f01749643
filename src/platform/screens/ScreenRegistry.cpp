/*
 * Fills the registry with the element kinds of the controls and looks up scene objects by name.
 * Each kind maps to a function that equips an object, mostly an instance of Make with a flow and a
 * list of components. The constructor sets up this table first and then passes the registry to the
 * four Register functions, so they can already see the elements.
 */
#include "platform/screens/ScreenRegistry.h"

#include "platform/controls/Canvas.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Element.h"
#include "platform/controls/Image.h"
#include "platform/controls/InputField.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Text.h"
#include "platform/controls/Toggle.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

template <Flow FLOW, class... Components>
void Make(SceneObject& object) {
    object.Require<Element>().EditRules().Flow = FLOW;
    (object.AddComponent<Components>(), ...);
}

void MakeSpace(SceneObject& object) {
    object.Require<Element>().EditRules().Grow = 1;
}

// Has a maker of its own because it also changes the style of the text it adds, which Make cannot
// do.
void MakeIcon(SceneObject& object) {
    TextStyle& style = object.AddComponent<Text>().EditStyle();
    style.AlignX = Align::Center;
    style.MaxLines = 1;
    style.LeastScale = 1;
}

}  // namespace

ScreenRegistry::ScreenRegistry()
    : Elements{{"Canvas", Make<Flow::Stack, Canvas>},
               {"Box", Make<Flow::Stack>},
               {"Row", Make<Flow::Row>},
               {"Column", Make<Flow::Column>},
               {"Wrap", Make<Flow::Wrap>},
               {"Grid", Make<Flow::Grid>},
               {"Scroll", Make<Flow::Column, ScrollView>},
               {"Space", MakeSpace},
               {"Image", Make<Flow::Stack, Image>},
               {"Text", Make<Flow::Stack, Text>},
               {"Icon", MakeIcon},
               {"Toggle", Make<Flow::Stack, Toggle>},
               {"Slider", Make<Flow::Stack, Slider>},
               {"Input", Make<Flow::Stack, InputField>},
               {"Dropdown", Make<Flow::Stack, Text, Dropdown>}} {
    // Directives are applied in the order of their list, so the order of these calls counts for
    // those that add some.
    RegisterLayoutProperties(*this);
    RegisterLookProperties(*this);
    RegisterControlProperties(*this);
    RegisterActions(*this);
}

SceneObject& FindNear(SceneObject& from, std::string_view name) {
    // Each round searches a larger subtree that includes the last one, so the first hit lies in
    // the smallest enclosing subtree that has the name.
    for (SceneObject* around = &from; around; around = around->Parent()) {
        if (SceneObject* found = around->FindDescendant(name)) return *found;
    }
    throw Error("there is no element named '{}'", name);
}

}  // namespace rz
