/*
 * Turns the measured safe area, given as edge coordinates, into a single shift of the element's
 * world position along one axis; without the global service the element stays where it is.
 */
#include "flow/安全区适配.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "flow/GlobalData.h"

using namespace engine;

void 安全区适配::Start() {
    GlobalData* global = GlobalData::Instance();
    if (!global) return;
    const 屏幕安全区数据& s = global->屏幕安全区;
    const float W = global->屏幕宽;
    const float H = global->屏幕高;
    // World y grows upwards under the canvas, while the safe area counts from the top edge.
    Vector2 move;
    switch (方向) {
        case 安全区方向::上: move = {0, -s.top}; break;
        // The inset is the distance from the far edge: with H 2000 and s.bottom 1900 the element
        // moves up by 100.
        case 安全区方向::下: move = {0, H - s.bottom}; break;
        case 安全区方向::左: move = {s.left, 0}; break;
        case 安全区方向::右: move = {-(W - s.right), 0}; break;
        default:
            Log::Error(Str("安全区适配 on '", Name(), "': direction ", static_cast<int>(方向), " is out of range"));
            return;
    }
    Transform& t = RectTransform::Of(gameObject()).transform();
    Vector3 p = t.Position();
    t.SetPosition({p.x + move.x, p.y + move.y, p.z});
}

void 安全区适配::Declare(FieldsOf<安全区适配>& f) {
    // The names stand in the order of the enum's values, 0 to 3.
    f.Enum("方向", &安全区适配::方向, {"上", "下", "左", "右"});
}
