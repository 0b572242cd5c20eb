/*
 * The object and component overloads only find the transform; the transform overload sets the
 * layer on its object, then calls itself for each child.
 */
#include "framework/util/LayerUtil.h"

void LayerUtil::SetLayerRecursively(engine::GameObject* o, int nLayer) {
    if (!o) return;
    SetLayerRecursively(&o->GetTransform(), nLayer);
}

void LayerUtil::SetLayerRecursively(engine::Component* c, int nLayer) {
    if (!c) return;
    SetLayerRecursively(&c->transform(), nLayer);
}

void LayerUtil::SetLayerRecursively(engine::Transform* tmObj, int nLayer) {
    if (!tmObj) return;
    tmObj->gameObject().SetLayer(nLayer);
    for (int i = 0; i < tmObj->ChildCount(); ++i) SetLayerRecursively(&tmObj->GetChild(i), nLayer);
}
