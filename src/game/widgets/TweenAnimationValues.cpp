/*
 * Maps an animation kind to the component property that holds it, for reading, writing at once and
 * tweening. Read, the write helpers and To choose the carrier on their own and have to look in the
 * same order, or a value read from one component would be restored to another. A kind without a
 * matching component yields an empty result or no write. Tweens come from TweenOf, which binds a
 * getter and a setter to a handle on the chosen component.
 */
#include "game/widgets/TweenAnimationValues.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"

namespace kav::tween_values {
namespace {

using kv::Vector2;
using kv::Vector3;

// A tween of one property of carrier (a component of obj), reached through a handle so that a
// destroyed carrier is never written.
template <class T, class C, class Get, class Set>
kv::Tween TweenOf(kv::GameObject& obj, C& carrier, T to, float duration, Get get, Set set) {
    kv::Ref<C> ref(&carrier);
    // The getter supplies the start value when the tween asks for it. If the carrier is gone it
    // gives T{}, which goes nowhere, as the setter then skips its write.
    kv::Tween t = kv::tween::Value(
        &obj, [ref, get]() -> T { return ref ? get(*ref) : T{}; },
        [ref, set](T v) {
            if (C* c = ref.get()) set(*c, v);
        },
        to, duration);
    // Writes the target itself at the end, so easing or rounding leaves no remainder.
    t.OnComplete([ref, set, to] {
        if (C* c = ref.get()) set(*c, to);
    });
    return t;
}

// Alpha is taken from the current colour at each write, so a colour tween and an alpha tween can
// run on one graphic together.
kv::Color WithRgb(kv::Color c, Vector3 rgb) { return {rgb.x, rgb.y, rgb.z, c.a}; }
Vector3 Rgb(kv::Color c) { return {c.r, c.g, c.b}; }

// Transform kinds write the same way for a start and a restore.
bool WriteTransform(kv::GameObject& obj, AnimationType kind, Vector3 v) {
    kv::Transform& t = obj.transform();
    switch (kind) {
        case AnimationType::LocalMovement:
            // A rect is placed by its anchored position and v.z is dropped; Read gives 0 there to
            // match.
            if (auto* rect = obj.GetComponent<kv::ui::RectTransform>())
                rect->anchoredPosition = {v.x, v.y};
            else
                t.SetLocalPosition(v);
            return true;
        case AnimationType::LocalRotate:
            t.SetEulerAngles(v);
            return true;
        case AnimationType::Scale:
            t.SetLocalScale(v);
            return true;
        default:
            return false;
    }
}

// The first match wins and the others stay as they are: an object with both a canvas group and a
// graphic has only the group's alpha changed. Without a carrier nothing happens.
void WriteAlpha(kv::GameObject& obj, float a) {
    if (auto* group = obj.GetComponent<kv::ui::CanvasGroup>())
        group->alpha = a;
    else if (auto* graphic = obj.GetComponent<kv::ui::Graphic>())
        graphic->color.a = a;
    else if (auto* sprite = obj.GetComponent<kv::SpriteRenderer>())
        sprite->color.a = a;
}

void WriteColor(kv::GameObject& obj, Vector3 rgb) {
    if (auto* graphic = obj.GetComponent<kv::ui::Graphic>())
        graphic->color = WithRgb(graphic->color, rgb);
    else if (auto* sprite = obj.GetComponent<kv::SpriteRenderer>())
        sprite->color = WithRgb(sprite->color, rgb);
}

void WriteFill(kv::GameObject& obj, float f) {
    if (auto* image = obj.GetComponent<kv::ui::Image>()) image->fillAmount = f;
}

}  // namespace

std::optional<Vector3> Read(kv::GameObject& obj, AnimationType kind) {
    kv::Transform& t = obj.transform();
    switch (kind) {
        case AnimationType::LocalMovement:
            if (auto* rect = obj.GetComponent<kv::ui::RectTransform>())
                return Vector3{rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
            return t.localPosition();
        case AnimationType::LocalRotate:
            return t.eulerAngles();
        case AnimationType::Scale:
            return t.localScale();
        case AnimationType::Alpha:
            // Single numbers travel in x with y and z at 0, so a relative target adds up in x:
            // alpha 0.4 plus 0.3 gives 0.7.
            if (auto* group = obj.GetComponent<kv::ui::CanvasGroup>()) return Vector3{group->alpha, 0, 0};
            if (auto* graphic = obj.GetComponent<kv::ui::Graphic>()) return Vector3{graphic->color.a, 0, 0};
            if (auto* sprite = obj.GetComponent<kv::SpriteRenderer>()) return Vector3{sprite->color.a, 0, 0};
            return std::nullopt;
        case AnimationType::Color:
            if (auto* graphic = obj.GetComponent<kv::ui::Graphic>()) return Rgb(graphic->color);
            if (auto* sprite = obj.GetComponent<kv::SpriteRenderer>()) return Rgb(sprite->color);
            return std::nullopt;
        case AnimationType::Fill:
            if (auto* image = obj.GetComponent<kv::ui::Image>()) return Vector3{image->fillAmount, 0, 0};
            return std::nullopt;
        case AnimationType::None:
            break;
    }
    return std::nullopt;
}

namespace {

// A custom start's alpha goes to a canvas group only; a value restored goes to any carrier.
void Write(kv::GameObject& obj, AnimationType kind, Vector3 v, bool alphaToGroupOnly) {
    if (WriteTransform(obj, kind, v)) return;
    switch (kind) {
        case AnimationType::Alpha:
            // With a custom start, a graphic or sprite without a group keeps its alpha, and the
            // tween sets out from there: at alpha 1 with ValueFrom 0 and ValueTo 0.5 it fades from
            // 1 to 0.5.
            if (!alphaToGroupOnly)
                WriteAlpha(obj, v.x);
            else if (auto* group = obj.GetComponent<kv::ui::CanvasGroup>())
                group->alpha = v.x;
            break;
        case AnimationType::Color:
            WriteColor(obj, v);
            break;
        case AnimationType::Fill:
            WriteFill(obj, v.x);
            break;
        default:
            break;
    }
}

}  // namespace

void WriteStart(kv::GameObject& obj, AnimationType kind, Vector3 v) { Write(obj, kind, v, true); }

void Restore(kv::GameObject& obj, AnimationType kind, Vector3 v) { Write(obj, kind, v, false); }

// Decides in the controller's ChangeBack between a second tween and Restore. Transform kinds
// answer false and jump; a kind added here also needs a branch in To, or it would not be put back.
bool RestoresByTween(AnimationType kind) {
    return kind == AnimationType::Alpha || kind == AnimationType::Color || kind == AnimationType::Fill;
}

// The carrier is chosen when To is called and kept for the whole tween, so a canvas group added
// midway is not picked up. The start is a parameter for rotation only, since the other getters
// read it from the carrier.
kv::Tween To(kv::GameObject& obj, AnimationType kind, Vector3 to, float duration, Vector3 rotateFrom) {
    kv::Transform& t = obj.transform();
    switch (kind) {
        case AnimationType::LocalMovement:
            if (auto* rect = obj.GetComponent<kv::ui::RectTransform>())
                return TweenOf(
                    obj, *rect, Vector2{to.x, to.y}, duration,
                    [](kv::ui::RectTransform& r) { return r.anchoredPosition; },
                    [](kv::ui::RectTransform& r, Vector2 v) { r.anchoredPosition = v; });
            return TweenOf(
                obj, t, to, duration, [](kv::Transform& x) { return x.localPosition(); },
                [](kv::Transform& x, Vector3 v) { x.SetLocalPosition(v); });
        case AnimationType::LocalRotate:
            // The getter ignores the transform and gives rotateFrom, so the numbers run as
            // written: from 0 to 360 with linear easing, halfway writes 180.
            return TweenOf(
                obj, t, to, duration, [rotateFrom](kv::Transform&) { return rotateFrom; },
                [](kv::Transform& x, Vector3 v) { x.SetEulerAngles(v); });
        case AnimationType::Scale:
            return TweenOf(
                obj, t, to, duration, [](kv::Transform& x) { return x.localScale(); },
                [](kv::Transform& x, Vector3 v) { x.SetLocalScale(v); });
        case AnimationType::Alpha:
            if (auto* group = obj.GetComponent<kv::ui::CanvasGroup>())
                return TweenOf(
                    obj, *group, to.x, duration, [](kv::ui::CanvasGroup& g) { return g.alpha; },
                    [](kv::ui::CanvasGroup& g, float a) { g.alpha = a; });
            if (auto* graphic = obj.GetComponent<kv::ui::Graphic>())
                return TweenOf(
                    obj, *graphic, to.x, duration, [](kv::ui::Graphic& g) { return g.color.a; },
                    [](kv::ui::Graphic& g, float a) { g.color.a = a; });
            if (auto* sprite = obj.GetComponent<kv::SpriteRenderer>())
                return TweenOf(
                    obj, *sprite, to.x, duration, [](kv::SpriteRenderer& s) { return s.color.a; },
                    [](kv::SpriteRenderer& s, float a) { s.color.a = a; });
            // StartTween and ChangeBack chain setters onto this handle without a test, so a
            // Tween's setters have to accept an empty one.
            return {};
        case AnimationType::Color:
            if (auto* graphic = obj.GetComponent<kv::ui::Graphic>())
                return TweenOf(
                    obj, *graphic, to, duration, [](kv::ui::Graphic& g) { return Rgb(g.color); },
                    [](kv::ui::Graphic& g, Vector3 v) { g.color = WithRgb(g.color, v); });
            if (auto* sprite = obj.GetComponent<kv::SpriteRenderer>())
                return TweenOf(
                    obj, *sprite, to, duration, [](kv::SpriteRenderer& s) { return Rgb(s.color); },
                    [](kv::SpriteRenderer& s, Vector3 v) { s.color = WithRgb(s.color, v); });
            return {};
        case AnimationType::Fill:
            // Fill has one carrier, the image; any other graphic gets the empty handle.
            if (auto* image = obj.GetComponent<kv::ui::Image>())
                return TweenOf(
                    obj, *image, to.x, duration, [](kv::ui::Image& i) { return i.fillAmount; },
                    [](kv::ui::Image& i, float f) { i.fillAmount = f; });
            return {};
        case AnimationType::None:
            break;
    }
    return {};
}

}  // namespace kav::tween_values
