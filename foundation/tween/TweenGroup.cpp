/*
 * Passes one play request on to a list of tween components, in list order. All four public calls
 * go through ForEachMember and differ only in the method they call on a member.
 */
#include "foundation/tween/TweenGroup.h"
#include "engine/core/Object.h"
#include "foundation/tween/TweenUtilities.h"

void TweenGroup::OnCreate() {
    if (!useChildren) return;
    tweeners.clear();
    // Collected once, at creation: a tween component added below this object later does not join
    // the group.
    for (TweenUtilities* member : GetObject().GetComponentsInChildren<TweenUtilities>(false))
        tweeners.emplace_back(member);
}

template <class Fn> void TweenGroup::ForEachMember(Fn fn) {
    // A copy, so a member that changes the group while it plays cannot break the walk.
    const std::vector<engine::Ref<TweenUtilities>> members = tweeners;
    // Each slot is resolved just before its turn.
    for (const engine::Ref<TweenUtilities>& member : members)
        if (TweenUtilities* t = member.Get()) fn(*t);
}

void TweenGroup::Tween() {
    ForEachMember([](TweenUtilities& t) { t.TweenAll(); });
}

void TweenGroup::TweenReversed() {
    ForEachMember([](TweenUtilities& t) { t.TweenAllReverse(); });
}

void TweenGroup::TweenImmediately() {
    ForEachMember([](TweenUtilities& t) { t.TweenImmediately(); });
}

void TweenGroup::TweenReveresImmediately() {
    ForEachMember([](TweenUtilities& t) { t.TweenImmediatelyReversed(); });
}
