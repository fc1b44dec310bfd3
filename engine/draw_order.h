// Drawing order, for the hosts' renderers: which nodes are drawn, in what order, and with what
// transform. The engine draws nothing itself; render/ and the web host walk the graph with this.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

namespace qv {

// Visible nodes only (a hidden node hides its children): the children below z-order 0 first,
// then the node, then the other children; `draw(node, nodeToTarget)` for each.
template <class DrawContent>
void visitInDrawOrder(const Node& node, const Affine& parentToTarget, DrawContent&& draw) {
    if (!node.isVisible()) return;
    const Affine toTarget = parentToTarget * node.localTransform();
    const std::vector<Node*> kids = node.childrenInDrawOrder();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visitInDrawOrder(*kids[i], toTarget, draw);
    draw(node, toTarget);
    for (; i < kids.size(); ++i) visitInDrawOrder(*kids[i], toTarget, draw);
}

// Design space scaled by `s` about the centre of a `design`-sized window: how the progress-in-out
// transition shrinks the old scene away and grows the new one in.
inline Affine scaledAboutCentre(const Affine& designToTarget, float s, Size design) {
    return designToTarget * Affine::translation(design.width / 2, design.height / 2) * Affine::scaling(s, s) *
           Affine::translation(-design.width / 2, -design.height / 2);
}

}  // namespace qv
