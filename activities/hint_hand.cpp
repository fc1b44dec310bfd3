// The hint hand's drag and tap sequences. Neither stops what already runs on the hand.
#include "activities/hint_hand.h"

namespace activity {

using namespace qv::act;

void runDragHint(qv::Node& hand, qv::Vec2 start, qv::Vec2 target, qv::Vec2 back) {
    hand.setPosition(start);
    hand.runAction(repeatForever(sequence(delay(0.5), show(), scaleTo(0.5, 0.6f), scaleTo(0.5, 0.5f),
                                          moveTo(1, target), scaleTo(0.5, 0.5f), scaleTo(0.5, 0.6f), hide(),
                                          moveTo(0, back))));
}

void runTapHint(qv::Node& hand, TapPulse pulse) {
    hand.runAction(repeatForever(sequence(show(), scaleTo(pulse.seconds, pulse.large), scaleTo(pulse.seconds, pulse.small))));
}

void stopHint(qv::Node& hand) {
    hand.stopAllActions();
    hand.setVisible(false);
}

}  // namespace activity
