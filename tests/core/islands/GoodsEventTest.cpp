#include <gmock/gmock.h>

#include "core/islands/GoodsEvent.h"
#include "platform/base/ScopeExit.h"

namespace rz {
namespace {

using testing::ElementsAre;

struct Listener {
    std::vector<std::pair<int, EnumResource>>* Heard;
    int Name;
    void Hear(EnumResource resource) { Heard->emplace_back(Name, resource); }
};

TEST(GoodsEventTest, ListenersHearTheirGoodsInTheOrderTheySubscribed) {
    std::vector<std::pair<int, EnumResource>> heard;
    Listener first{&heard, 1};
    Listener second{&heard, 2};
    Listener third{&heard, 3};
    GoodsEvent event;
    for (Listener* listener : {&first, &second, &third}) event.Subscribe<&Listener::Hear>(listener);
    // The second cares first; the order is still that of the subscriptions.
    event.Care<&Listener::Hear>(&second, EnumResource::Wood, true);
    event.Care<&Listener::Hear>(&third, EnumResource::Wood, true);
    event.Care<&Listener::Hear>(&first, EnumResource::Wood, true);
    event.Care<&Listener::Hear>(&third, EnumResource::Wood, false);
    event.Care<&Listener::Hear>(&third, EnumResource::Fish, true);
    event.Raise(EnumResource::Wood);
    event.Raise(EnumResource::Fish);
    event.Raise(EnumResource::Plank);
    EXPECT_THAT(heard, ElementsAre(std::pair(1, EnumResource::Wood), std::pair(2, EnumResource::Wood),
                                   std::pair(3, EnumResource::Fish)));

    heard.clear();
    Shortcuts::Enabled = false;
    const ScopeExit restore([] { Shortcuts::Enabled = true; });
    event.Unsubscribe<&Listener::Hear>(&first);
    event.Raise(EnumResource::Plank);
    EXPECT_THAT(heard, ElementsAre(std::pair(2, EnumResource::Plank), std::pair(3, EnumResource::Plank)))
        << "without the shortcuts every listener hears of every good";
}

}  // namespace
}  // namespace rz
