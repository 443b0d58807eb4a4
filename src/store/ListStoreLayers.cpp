/*
 * Stacks the store's sections into one scrolling page. They are placed from the bottom up, each on
 * the height reached so far, and the sum then becomes the container's height.
 */
#include "store/ListStoreLayers.h"

#include "app/ui/Kit.h"
#include "store/StoreSections.h"
#include "store/StoreWidgets.h"

namespace tunorra {
namespace {

constexpr float kTopMargin = 160;
constexpr float kBottomMargin = 95;

} // namespace

ListStoreLayers::ListStoreLayers() { trackPageShow(kStorePage); }

bool ListStoreLayers::init() {
    ScrollView* list = addScrollList(this, kBottomMargin, height() - kTopMargin - kBottomMargin - topInset());
    const Handle<Node> fromTheBottom[] = {make<FreeGetCoinByDiamond>(), make<FreeGetDiamondByAd>(),
                                          make<FreeGetColdNode>()};
    // Starts at the margin, so the two offer sections, each 420 high, stand at 95 and 515 and the
    // free coins at 935.
    float top = kBottomMargin;
    for (const auto& section : fromTheBottom) top += place(list->getContainer(), section, {.at = {0, top}})->height();
    list->getContainer()->setContentSize({width(), top});
    list->scrollToTop();
    return true;
}

} // namespace tunorra
