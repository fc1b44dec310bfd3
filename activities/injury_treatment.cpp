// Injury_view's touch handlers: which touch takes which item, what follows the finger, where a
// drop counts (box against box), and what each accepted step sets going. A missed drop puts the
// item straight back and restarts the hint 0.5 s later.
#include <initializer_list>

#include "activities/hint_hand.h"
#include "activities/injury_rows.h"
#include "activities/injury_view.h"
#include "frame/sprite_table.h"

using namespace injury;
using namespace qv::act;
using table::arm;
using table::disarm;
using table::hits;
using table::isArmed;
using table::meets;

namespace {

// held_item: what the current touch drags
enum Held : int {
    kNothing = 0,
    kMedicine3 = 1,
    kToolFirst = 2,
    kToolWithItemFirst = 3,
    kToolSecond = 4,
    kToolWithItemSecond = 5,
    kCreamFirst = 6,
    kCreamSecond = 7,
    kInjection = 8,
    kBandageHeld = 11,
    kCastApplierHeld = 12,
};

constexpr int kSecondPhase = 2;   // node tag of a tool in its second use, or of an armed X-ray spot
constexpr int kDone = 4;         // a tool, or an X-ray spot, used up

void play(const char* file) { qv::audio().playEffect(file); }
void touchOff() { qv::dispatcher().setEnabled(false); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Touch began: the first test that holds is carried out. Medicine 3 and the X-ray spots are
// tested without the arming rule.

bool Injury_view::touchBegan(qv::Vec2 p) {
    beganOnTool(p);
    return true;   // claims every touch, whether or not a test held
}

void Injury_view::beganOnTool(qv::Vec2 p) {
    auto armedHit = [&](int r) { return isArmed(row(r)) && hits(row(r), p); };
    auto take = [&](int held) {
        play("touch (3).mp3");
        stopHint();
        held_item = held;
    };
    if (armedHit(medicine(1))) {
        play("touch (3).mp3");
        stopHint();
        row(kHint)->setPosition(934, 594);
        disarm(row(medicine(1)));
        const qv::Vec2 m2 = row(medicine(2))->position();
        row(medicine(2))->runAction(moveTo(0.5, {m2.x, m2.y + 15}));
        row(medicine(3))->runAction(sequence(delay(0.5), scaleTo(0.5, 1.0f)));
        row(medicine(2))->runAction(sequence(delay(1), moveTo(0.5, m2)));
        hint_step = 2;
        after(2, "hint_view", &Injury_view::hint_view);
    } else if (hits(row(medicine(3)), p)) {
        take(kMedicine3);
    } else if (armedHit(kTool) && row(kTool)->isVisible()) {
        // The tool and the tool with item take turns: while one is hidden the other stands in its
        // place (or waits out of sight), so a touch takes only the one that shows. Otherwise the
        // hidden tool would take the touch that the hint points at, and the hidden tool with item
        // could reach the plate before its item was taken out.
        take(row(kTool)->tag() == kSecondPhase ? kToolSecond : kToolFirst);
    } else if (armedHit(kToolWithItem) && row(kToolWithItem)->isVisible()) {
        take(row(kToolWithItem)->tag() == kSecondPhase ? kToolWithItemSecond : kToolWithItemFirst);
    } else if (armedHit(kCreamTube)) {
        take(row(kCreamTube)->tag() == kSecondPhase ? kCreamSecond : kCreamFirst);
    } else if (armedHit(injection(3))) {
        play("touch (3).mp3");
        touchOff();
        stopHint();
        disarm(row(injection(3)));
        row(injection(3))->runAction(moveTo(1, {404, 212}));
        row(injection(4))->runAction(
            sequence(moveTo(1, {404, 252}), delay(0.5), moveTo(0.5, {404, 272}), moveTo(1, {-196, 272})));
        hint_step = 10;
        arm(row(injection(2)));
        after(3.5, "hint_view", &Injury_view::hint_view);
        after(3.5, "TouchOn", &Injury_view::TouchOn);
    } else if (armedHit(injection(2))) {
        play("touch (3).mp3");
        if (row(injection(2))->tag() == kSecondPhase) {   // second touch: the injection itself
            stopHint();
            held_item = kInjection;
            row(kCreamProbe)->setPosition(624, 305);      // the injection's target
        } else {                                           // first touch: the filling, touch stays on
            qv::Sprite* needle = row(injection(2));
            qv::Sprite* plunger = row(injection(1));
            disarm(needle);
            stopHint();
            needle->setTag(kSecondPhase);
            play("injection (3).mp3");
            needle->setRotation(-45);
            plunger->setRotation(-45);
            plunger->setPosition(565, 89);
            needle->runAction(sequence(moveTo(1, {440, 259}), delay(1.5), moveTo(0.5, {534, 50})));
            plunger->runAction(
                sequence(moveTo(1, {472, 287}), delay(0.5), moveTo(1, {490, 303}), moveTo(0.5, {585, 92})));
            row(injection(3))->runAction(sequence(delay(3.5), moveTo(1, {458, 95})));
            row(injection(4))->runAction(
                sequence(delay(2.5), moveTo(0.5, {404, 272}), moveTo(0.5, {404, 252}), moveTo(1, {458, 135})));
            hint_step = 11;
            after(4, "TouchOn", &Injury_view::TouchOn);
            after(4, "hint_view", &Injury_view::hint_view);
        }
    } else if (row(kXraySpot1)->tag() == kSecondPhase && hits(row(kXraySpot1), p)) {
        play("touch (3).mp3");
        touchOff();
        stopHint();
        hint_step = 17;
        row(kXrayPicture)->setPicture("Injury_view_injury-X-ray2.png");
        row(kXraySpot2)->setTag(kSecondPhase);
        after(0.5, "TouchOn", &Injury_view::TouchOn);
        after(0.5, "hint_view", &Injury_view::hint_view);
    } else if (row(kXraySpot2)->tag() == kSecondPhase && hits(row(kXraySpot2), p)) {
        play("touch (3).mp3");
        touchOff();
        stopHint();
        row(kXrayPicture)->setPicture("Injury_view_injury-X-ray3.png");
        row(kXrayPicture)->stopAllActions();
        row(kXrayPipe)->runAction(sequence(delay(1), moveTo(1.5, {733, 1572})));
        row(kXrayBoard)->runAction(sequence(delay(1), moveTo(1.5, {480, 1286})));
        row(kXrayPicture)->runAction(sequence(delay(1), moveTo(1.5, {489, 1280})));
        // The spots are invisible tap areas over the X-ray: they leave with it, or a stray tap on
        // the boy would run the X-ray's last step (and its task list) again.
        row(kXraySpot1)->setTag(kDone);
        row(kXraySpot2)->setTag(kDone);
        list_step = 5;
        after(3, "TouchOn", &Injury_view::TouchOn);
        after(3, "list_view", &Injury_view::list_view);
    } else if (armedHit(kBandage)) {
        take(kBandageHeld);
    } else if (armedHit(kCast)) {
        play("touch (3).mp3");
        touchOff();
        stopHint();
        arm(row(kCastApplier));
        disarm(row(kCast));
        row(kCastApplier)->runAction(moveTo(1, {273, 223}));
        after(1.5, "TouchOn", &Injury_view::TouchOn);
        hint_step = 20;
        after(1.5, "hint_view", &Injury_view::hint_view);
    } else if (armedHit(kCastApplier)) {
        take(kCastApplierHeld);
    }
}

// ---------------------------------------------------------------------------------------------
// Touch moved: the held item follows the finger

void Injury_view::touchMoved(qv::Vec2 p) {
    switch (held_item) {
    case kMedicine3: row(medicine(3))->setPosition(p); break;
    case kToolFirst:
    case kToolSecond: row(kTool)->setPosition(p); break;
    case kToolWithItemFirst:
    case kToolWithItemSecond: row(kToolWithItem)->setPosition(p); break;
    case kCreamFirst:
    case kCreamSecond:
        row(kCreamTube)->setPosition(p);
        row(kCreamProbe)->setPosition(p.x - 76, p.y - 23);   // the tube's tip
        break;
    case kInjection:
        row(injection(2))->setPosition(p);
        row(injection(1))->setPosition(p.x + 42, p.y + 39);
        break;
    case kBandageHeld: row(kBandage)->setPosition(p); break;
    case kCastApplierHeld: row(kCastApplier)->setPosition(p); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Touch ended: the drop of the held item

void Injury_view::missed(int restRow, qv::Vec2 rest) {
    row(restRow)->setPosition(rest);
    after(0.5, "hint_view", &Injury_view::hint_view);
}

void Injury_view::touchEnded(qv::Vec2) {
    auto celebrateAt = [this](int r, double seconds) {
        celebration_.point = row(r)->position();
        after(seconds, "particle_view", &Injury_view::particle_view);
    };
    qv::Sprite* tool = row(kTool);
    qv::Sprite* toolWithItem = row(kToolWithItem);

    switch (held_item) {
    case kMedicine3:
        if (!meets(row(medicine(3)), row(boy(10)))) {
            missed(medicine(3), {698, 214});
            break;
        }
        touchOff();
        row(medicine(3))->setPosition(524, 422);
        play("Candy_eat.mp3");
        row(boy(10))->runAction(sequence(hide(), delay(0.3), show(), delay(0.3), hide(), delay(0.3), show()));
        row(boy(9))->runAction(sequence(show(), delay(0.3), hide(), delay(0.3), show(), delay(0.3), hide()));
        row(medicine(3))->runAction(scaleTo(1, 0.0f));
        hint_step = 3;
        list_step = 1;
        after(1.5, "TouchOn", &Injury_view::TouchOn);
        after(1.5, "list_view", &Injury_view::list_view);
        celebrateAt(boy(10), 0);
        break;

    case kToolFirst:
    case kToolSecond: {   // an object out of its wound: the tool with item takes the tool's place
        const bool first = held_item == kToolFirst;
        qv::Sprite* item = row(first ? kInjuryA : kInjuryB);
        if (!meets(tool, item)) {
            missed(kTool, {760, 75});
            break;
        }
        touchOff();
        play("putdown2.mp3");
        if (!first) {
            tool->setTag(kDone);
            disarm(tool);
        }
        tool->setVisible(false);
        toolWithItem->setVisible(true);
        item->setVisible(false);
        item->setPosition(first ? qv::Vec2{925, 253} : qv::Vec2{833, 251});   // its place on the plate
        item->setLocalZOrder(5);
        hint_step = first ? 4 : 6;
        row(kItemPlate)->runAction(easeBackInOut(moveTo(0.5, {864, 253})));   // the plate slides in
        after(0.5, "hint_view", &Injury_view::hint_view);
        after(0.5, "TouchOn", &Injury_view::TouchOn);
        break;
    }

    case kToolWithItemFirst:
        if (!meets(toolWithItem, row(kItemPlate))) {
            missed(kToolWithItem, {614, 269});
            break;
        }
        play("10 - putting_a_plate1.mp3");
        touchOff();
        toolWithItem->setPosition(935, 241);
        toolWithItem->setTag(kSecondPhase);
        tool->setTag(kSecondPhase);
        row(kInjuryA)->runAction(sequence(delay(0.5), show()));
        tool->runAction(sequence(delay(0.5), show()));
        toolWithItem->runAction(sequence(delay(0.5), hide(), moveTo(0, {646, 278})));
        tool->runAction(sequence(delay(1), moveTo(0.5, {760, 75})));
        tool->setPosition(935, 241);
        hint_step = 5;
        after(2, "hint_view", &Injury_view::hint_view);
        after(2, "TouchOn", &Injury_view::TouchOn);
        break;

    case kToolWithItemSecond: {
        if (!meets(toolWithItem, row(kItemPlate))) {
            missed(kToolWithItem, {646, 278});
            break;
        }
        touchOff();
        play("10 - putting_a_plate1.mp3");
        toolWithItem->setPosition(863, 239);
        toolWithItem->setTag(kDone);
        disarm(toolWithItem);
        row(kInjuryB)->runAction(sequence(delay(0.5), show(), delay(0.5), moveTo(1, {1333, 251})));
        const qv::Vec2 plate = row(kItemPlate)->position();
        row(kItemPlate)->runAction(sequence(delay(1), moveTo(1, {plate.x + 500, plate.y})));
        row(kInjuryA)->runAction(sequence(delay(1), moveTo(1, {1425, 253})));
        tool->runAction(sequence(delay(0.5), show()));
        toolWithItem->runAction(sequence(delay(0.5), hide(), moveTo(0, {1646, 278})));
        tool->runAction(sequence(delay(1), moveTo(0.5, {760, 75})));
        tool->setPosition(863, 239);
        hint_step = 7;
        list_step = 2;
        after(3, "list_view", &Injury_view::list_view);
        after(3, "TouchOn", &Injury_view::TouchOn);
        celebrateAt(kCreamPatchB, 0);
        break;
    }

    case kCreamFirst:
    case kCreamSecond: {
        const bool first = held_item == kCreamFirst;
        qv::Sprite* patch = row(first ? kCreamPatchB : kCreamPatchA);
        if (!meets(patch, row(kCreamProbe))) {
            row(kCreamProbe)->setPosition(857, 212);
            missed(kCreamTube, {923, 235});
            break;
        }
        touchOff();
        play("Cream tube pressed.mp3");
        row(kCreamTube)->setTag(first ? kSecondPhase : kDone);
        if (!first) disarm(row(kCreamTube));
        patch->setScale(0);
        patch->setOpacity(255);
        patch->runAction(sequence(scaleTo(1, 1.0f), delay(1), scaleTo(0.5, 0.0f)));
        row(first ? kWoundB : kWoundA)->runAction(sequence(delay(1), scaleTo(1, 0.0f)));
        if (first) {   // the tube and its probe stay where they were released
            hint_step = 8;
            after(2.5, "hint_view", &Injury_view::hint_view);
            after(2.5, "TouchOn", &Injury_view::TouchOn);
        } else {
            row(kCreamTube)->runAction(sequence(delay(2), moveTo(1, {923, 235})));
            hint_step = 9;
            list_step = 3;
            after(3.5, "list_view", &Injury_view::list_view);
            after(3.5, "TouchOn", &Injury_view::TouchOn);
            celebrateAt(kCreamPatchB, 2);
        }
        break;
    }

    case kInjection: {
        qv::Sprite* needle = row(injection(2));
        qv::Sprite* plunger = row(injection(1));
        if (!meets(needle, row(kCreamProbe))) {
            plunger->setPosition(585, 92);
            missed(injection(2), {534, 50});
            break;
        }
        touchOff();
        play("injection (3).mp3");
        disarm(needle);
        needle->setPosition(655, 338);
        plunger->setPosition(706, 382);
        plunger->runAction(sequence(delay(0.5), moveTo(1, {682, 363}), moveTo(1, {565, 89}), rotateTo(0, 0),
                                    moveTo(0, {574, 62})));
        needle->runAction(sequence(delay(1.5), moveTo(1, {534, 50}), rotateTo(0, 0), moveTo(0, {534, 62})));
        hint_step = 12;
        list_step = 4;
        after(3, "TouchOn", &Injury_view::TouchOn);
        after(3, "list_view", &Injury_view::list_view);
        celebrateAt(boy(1), 1);
        break;
    }

    case kBandageHeld:
        if (!meets(row(kBandage), row(kAppliedBandage))) {
            missed(kBandage, {109, 238});
            break;
        }
        touchOff();
        play("bandage_on (3).mp3");
        row(kAppliedBandage)->setOpacity(255);
        row(kBandage)->setPosition(109, 238);
        disarm(row(kBandage));
        hint_step = 19;
        after(1, "TouchOn", &Injury_view::TouchOn);
        after(1, "hint_view", &Injury_view::hint_view);
        break;

    case kCastApplierHeld:
        if (!meets(row(kCastApplier), row(kAppliedBandage))) {
            missed(kCastApplier, {273, 223});
            break;
        }
        touchOff();
        row(kCastApplier)->setPosition(586, 327);
        play("bandage_on (3).mp3");
        row(kCastApplier)->runAction(sequence(moveTo(0.8, {653, 353}), moveTo(0.5, {659, 335}), moveTo(0.8, {596, 315}),
                                              delay(0.5), moveTo(1, {245, 177})));
        row(kAppliedCast)->runAction(sequence(delay(3.3), hide()));
        disarm(row(kCastApplier));
        hint_step = 20;
        celebrateAt(boy(1), 3);
        schedule("plaster_opacity", [this](float dt) { plaster_opacity(dt); }, 0.5);
        after(4, "TouchOn", &Injury_view::TouchOn);
        after(4, "goto_level", &Injury_view::goto_level);
        break;

    default:
        break;
    }
    held_item = kNothing;
}
