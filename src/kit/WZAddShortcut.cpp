#include "kit/WZAddShortcut.h"

#include "bridge/NQAD.h"
#include "core/Saving.h"

using namespace engine;

namespace {

constexpr char kOfferCountKey[] = "UDK_RESUME_APP_NUM";
constexpr int kOffersPerDialog = 5;

}  // namespace

void WZAddShortcut::showDialog(bool force) {
    if (overlay_.isShown() || hasShortcut()) return;
    const int offers = saturatingSum(store().getInt(kOfferCountKey), 1);
    saveValue(kOfferCountKey, offers);

    if (!force) {
        if (offers % kOffersPerDialog != 0) return;
        NQAD::logFlurryEvent("AutoDisplay3190mInterstitial");
    }
    timers_.scheduleOnce("build", 0, [this] { buildDialog(); });
}

bool WZAddShortcut::hasShortcut() const {
    return store().getBool(WZAddShortcutLayer::kHasShortcutKey);
}

void WZAddShortcut::turnoffShortcut() {
    store().setBool(WZAddShortcutLayer::kHasShortcutKey, true);
}

void WZAddShortcut::buildDialog() {
    auto* dialog = WZAddShortcutLayer::create();
    dialog->setDelegate(this);
    overlay_.show(dialog, 0);
}
