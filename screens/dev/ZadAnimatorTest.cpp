#include "screens/dev/ZadAnimatorTest.h"
#include "engine/animation/Animator.h"

void ZadAnimatorTest::OnFrame() {
    engine::Animator* target = animator.Get();
    if (!target) return;
    target->SetBool("pushing", togglePushing);
    target->SetBool("facingUp", toggleFacing);
    target->SetBool("walking", toggleWalking);
    target->SetBool("talking", toggleTalking);
}
