/*
 * Keeps a shape's four handles, its outline and its row's number fields in step. The handles hold
 * the shape, and the outline and numbers are worked out from them in UpdateVisualCollider. A drag
 * enters there directly; typed numbers (OnParaChange) and stored ones (LoadDataCollider) first
 * place the handles through placeFromValues, then run the same update as if handle 0 had moved.
 * Each shape supplies its own field names, handle placing and update, and their orders have to
 * agree.
 */
#include "modeditor/collider_visualize.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/graphics/sprite_renderer.h"
#include "framework/views/find_descendant.h"

namespace Bramwick {

using engine::Vec2;

namespace {

Vec2 mid(Vec2 a, Vec2 b) { return (a + b) * 0.5f; }
float dist(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
Vec2 onCircle(Vec2 centre, float r, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  return {centre.x + r * std::cos(rad), centre.y + r * std::sin(rad)};
}

}  // namespace

// The decimal point stops the zero stripping, so zeros of the whole part survive: 10 becomes
// "10.0000", then "10.", then "10". A tiny negative such as -0.00001 prints as "-0.0000", strips
// to "-0" and ends as "0".
std::string ColliderNumberText(float value) {
  std::string text = fmt::format("{:.4f}", value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0" || text.empty()) return "0";
  return text;
}

// ---- the base

void BaseColliderVisualize::OnCreate() {
  mainLine = &node().require<engine::LineRenderer>();
  mainLine->useWorldSpace = true;
  mainLine->loop = false;
  // Until the first update every point lies on the node itself, so the line has no length.
  mainLine->points.assign(static_cast<size_t>(outlinePointCount()), node().position());
}

void BaseColliderVisualize::OnDisable() { unbindRow(); }

// fields_ and subscriptions_ run in parallel: entry i of one belongs to entry i of the other, so
// they are filled and cleared together.
void BaseColliderVisualize::unbindRow() {
  for (size_t i = 0; i < fields_.size() && i < subscriptions_.size(); ++i)
    if (fields_[i]) fields_[i]->onEndEdit.unsubscribe(subscriptions_[i]);
  fields_.clear();
  subscriptions_.clear();
  row_ = nullptr;
}

void BaseColliderVisualize::SetParaUI(engine::Node& row) {
  // Without letting go first, the old row's fields would go on calling OnParaChange, and the new
  // fields would be added behind them.
  unbindRow();
  row_ = &row;
  for (const char* name : fieldNames()) {
    auto& field = PyxenFramework::findDescendant(row, name).require<engine::InputField>();
    fields_.emplace_back(&field);
    subscriptions_.push_back(field.onEndEdit.subscribe(this, [this](const std::string&) { OnParaChange(); }));
  }
  // The handles must be placed before the update, which reads the numbers off them. On a shape
  // already in order, "moving" handle 0 only redraws.
  ResetVisualCollider();
  UpdateVisualCollider(handle(0));
}

void BaseColliderVisualize::ChangeColorVisual(engine::Color targetColor) {
  for (auto* sprite : node().getAllInChildren<engine::SpriteRenderer>(true)) sprite->color = targetColor;
  mainLine->startColor = targetColor;
  mainLine->endColor = targetColor;
}

void BaseColliderVisualize::GetDataSave(DataColliderSave& entry) const {
  entry.colorCollider = mainLine->startColor;
  entry.type = type();
  float* paras[] = {&entry.para1, &entry.para2, &entry.para3, &entry.para4};
  for (size_t i = 0; i < fields_.size() && i < 4; ++i) {
    // The text is read rather than values_, so a number typed but not yet confirmed is saved too.
    // Text that is not a finite number falls back to the value last shown.
    const auto read = engine::parseNumber(fields_[i]->text);
    const float shown = i < values_.size() ? values_[i] : 0.0f;
    *paras[i] = read && std::isfinite(static_cast<float>(*read)) ? static_cast<float>(*read) : shown;
  }
  entry.para5 = 0;
  // A circle has three fields, so the loop never writes para4; this clears whatever the entry held
  // before.
  if (type() == ColliderType::Circle) entry.para4 = 0;
}

void BaseColliderVisualize::LoadDataCollider(const DataColliderSave& entry) {
  std::vector<float> v{entry.para1, entry.para2, entry.para3, entry.para4};
  // Cuts the list to the shape's field count, so a circle drops para4 and placeFromValues gets
  // what its indices expect.
  v.resize(fieldNames().size());
  placeFromValues(v);
  UpdateVisualCollider(handle(0));
}

void BaseColliderVisualize::OnParaChange() {
  // All fields are read before any handle moves, so one bad text leaves the whole shape as it was.
  std::vector<float> v;
  for (auto& field : fields_) {
    if (!field) return;
    if (field->text.empty()) field->setTextWithoutNotify("0");
    const auto read = engine::parseNumber(field->text);
    if (!read || !std::isfinite(static_cast<float>(*read))) {
      showValues(values_);  // "-", "." and the like: the last good numbers come back
      return;
    }
    v.push_back(static_cast<float>(*read));
  }
  placeFromValues(v);
  UpdateVisualCollider(handle(0));
}

void BaseColliderVisualize::showOutline(const std::vector<Vec2>& localPoints) {
  mainLine->points.resize(localPoints.size());
  // The line draws in world space, so each local point is converted here; moving the node later
  // does not move the outline until the next update.
  for (size_t i = 0; i < localPoints.size(); ++i) mainLine->points[i] = node().transformPoint(localPoints[i]);
}

void BaseColliderVisualize::showValues(std::vector<float> v) {
  values_ = std::move(v);
  for (size_t i = 0; i < fields_.size() && i < values_.size(); ++i)
    if (fields_[i]) fields_[i]->setTextWithoutNotify(ColliderNumberText(values_[i]));
}

// ---- box: 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left

std::vector<const char*> BoxColliderVisualize::fieldNames() const {
  return {"inputFieldX", "inputFieldY", "inputFieldWidth", "inputFieldHeight"};
}

void BoxColliderVisualize::ResetVisualCollider() {
  const float h = kHalfDefault;
  setHandle(0, {-h, -h});
  setHandle(1, {h, -h});
  setHandle(2, {h, h});
  setHandle(3, {-h, h});
}

void BoxColliderVisualize::UpdateVisualCollider(engine::Node& trChildEdit) {
  // The corner's neighbours follow it: one takes its y, the other its x.
  static constexpr int kTakesY[] = {1, 0, 3, 2};
  static constexpr int kTakesX[] = {3, 2, 1, 0};
  // The handle's place among its siblings is its index. The opposite corner stays put: on the
  // default box, dragging corner 2 to (0.15, 0.05) gives corner 1 the x 0.15 and corner 3 the y
  // 0.05, so the fields show centre 0.05, 0 and size 0.2 by 0.1.
  const int moved = trChildEdit.siblingIndex();
  if (moved >= 0 && moved < 4) {
    const Vec2 p = handlePos(moved);
    setHandle(kTakesY[moved], {handlePos(kTakesY[moved]).x, p.y});
    setHandle(kTakesX[moved], {p.x, handlePos(kTakesX[moved]).y});
  }
  const Vec2 h0 = handlePos(0), h1 = handlePos(1), h2 = handlePos(2), h3 = handlePos(3);
  showOutline({h0, h1, h2, h3, h0});
  // The absolute values keep the size positive when a corner is dragged past its opposite, or when
  // a negative width was typed: -0.2 comes back as 0.2.
  showValues({(h0.x + h1.x) / 2, (h1.y + h2.y) / 2, std::abs(h0.x - h1.x), std::abs(h1.y - h2.y)});
}

void BoxColliderVisualize::placeFromValues(const std::vector<float>& v) {
  const float x = v[0], y = v[1], w = v[2] / 2, h = v[3] / 2;
  setHandle(0, {x - w, y - h});
  setHandle(1, {x + w, y - h});
  setHandle(2, {x + w, y + h});
  setHandle(3, {x - w, y + h});
}

// ---- circle: 0 left, 1 bottom, 2 right, 3 top

std::vector<const char*> CircleColliderVisualize::fieldNames() const {
  return {"inputFieldX", "inputFieldY", "inputFieldRadius"};
}

void CircleColliderVisualize::ResetVisualCollider() { placeFromValues({0, 0, kDefaultRadius}); }

void CircleColliderVisualize::UpdateVisualCollider(engine::Node& trChildEdit) {
  // The moved handle slides only along its own axis, and the circle spans from it to the opposite
  // handle, which stays. From the default circle, dragging the right handle to (0.15, 0.3) pins it
  // to (0.15, 0), giving radius 0.1 and centre (0.05, 0); bottom and top then go to y -0.1 and
  // 0.1.
  const int moved = trChildEdit.siblingIndex();
  Vec2 centre;
  float r = 0;
  if (moved == 1 || moved == 3) {
    const int other = moved == 1 ? 3 : 1;
    setHandle(moved, {handlePos(other).x, handlePos(moved).y});
    r = dist(handlePos(1), handlePos(3)) / 2;
    centre = mid(handlePos(1), handlePos(3));
    setHandle(0, {centre.x - r, centre.y});
    setHandle(2, {centre.x + r, centre.y});
  } else {
    const int other = moved == 2 ? 0 : 2;
    setHandle(moved == 2 ? 2 : 0, {handlePos(moved == 2 ? 2 : 0).x, handlePos(other).y});
    r = dist(handlePos(0), handlePos(2)) / 2;
    centre = mid(handlePos(0), handlePos(2));
    setHandle(1, {centre.x, centre.y - r});
    setHandle(3, {centre.x, centre.y + r});
  }
  std::vector<Vec2> outline;
  for (int i = 0; i < maxDepartCircle; ++i)
    outline.push_back(
        onCircle(centre, r, 360.0f / static_cast<float>(maxDepartCircle) * static_cast<float>(i)));
  // The line does not loop, so the first point is repeated to close the ring, which makes
  // maxDepartCircle + 1 points.
  outline.push_back(outline.front());
  showOutline(outline);
  showValues({centre.x, centre.y, r});
}

void CircleColliderVisualize::placeFromValues(const std::vector<float>& v) {
  const float x = v[0], y = v[1], r = v[2];
  setHandle(0, {x - r, y});
  setHandle(1, {x, y - r});
  setHandle(2, {x + r, y});
  setHandle(3, {x, y + r});
}

// ---- capsule: 0 left, 1 bottom, 2 right, 3 top

std::vector<const char*> CapsuleColliderVisualize::fieldNames() const {
  return {"inputFieldX", "inputFieldY", "inputFieldWidth", "inputFieldHeight"};
}

void CapsuleColliderVisualize::ResetVisualCollider() {
  setHandle(0, {-kHalfWidthDefault, 0});
  setHandle(1, {0, -kHalfHeightDefault});
  setHandle(2, {kHalfWidthDefault, 0});
  setHandle(3, {0, kHalfHeightDefault});
}

void CapsuleColliderVisualize::UpdateVisualCollider(engine::Node& trChildEdit) {
  const float m = minSizeCapsule;
  const int moved = trChildEdit.siblingIndex();
  // The dragged handle stops minSizeCapsule short of its opposite: with the right one at 0.05 and
  // a minimum of 0.02, a left handle dragged to 0.04 lands at 0.03. The other axis keeps its
  // length and follows the new centre.
  if (moved == 0 || moved == 2) {
    Vec2 left = handlePos(0), right = handlePos(2);
    if (moved == 0)
      left = {std::min(left.x, right.x - m), right.y};
    else
      right = {std::max(right.x, left.x + m), left.y};
    setHandle(0, left);
    setHandle(2, right);
    const Vec2 c = mid(left, right);
    const float halfHeight = dist(handlePos(1), handlePos(3)) / 2;
    setHandle(1, {c.x, c.y - halfHeight});
    setHandle(3, {c.x, c.y + halfHeight});
  } else {
    Vec2 bottom = handlePos(1), top = handlePos(3);
    if (moved == 1)
      bottom = {top.x, std::min(bottom.y, top.y - m)};
    else
      top = {bottom.x, std::max(top.y, bottom.y + m)};
    setHandle(1, bottom);
    setHandle(3, top);
    const Vec2 c = mid(bottom, top);
    const float halfWidth = dist(handlePos(0), handlePos(2)) / 2;
    setHandle(0, {c.x - halfWidth, c.y});
    setHandle(2, {c.x + halfWidth, c.y});
  }
  const Vec2 left = handlePos(0), bottom = handlePos(1), right = handlePos(2), top = handlePos(3);
  const Vec2 c = mid(left, right);
  const int half = maxDepartCircle / 2;
  const float step = 360.0f / static_cast<float>(maxDepartCircle);
  std::vector<Vec2> outline;
  // Two half circles joined by straight sides, with the shorter extent as their diameter. The
  // default capsule, 0.1 by 0.16, stands upright: radius 0.05, lower arc round (0, -0.03) from
  // right to left, upper arc round (0, 0.03) back to the right. With 32 segments that is 17 + 1 +
  // 17 + 1 = 36 points, as outlinePointCount says. Equal extents take the upright branch, and the
  // arcs meet in a circle.
  if (std::abs(left.x - right.x) > std::abs(bottom.y - top.y)) {
    const float r = std::abs(top.y - bottom.y) / 2;
    for (int i = 0; i <= half; ++i) outline.push_back(onCircle({left.x + r, c.y}, r, 90 + step * i));
    outline.push_back({right.x - r, bottom.y});
    for (int i = 0; i <= half; ++i) outline.push_back(onCircle({right.x - r, c.y}, r, -90 + step * i));
    outline.push_back({left.x + r, top.y});
  } else {
    const float r = std::abs(right.x - left.x) / 2;
    for (int i = 0; i <= half; ++i) outline.push_back(onCircle({c.x, bottom.y + r}, r, 0 - step * i));
    outline.push_back({left.x, top.y - r});
    for (int i = 0; i <= half; ++i) outline.push_back(onCircle({c.x, top.y - r}, r, -180 - step * i));
    outline.push_back({right.x, bottom.y + r});
  }
  showOutline(outline);
  showValues({c.x, c.y, std::abs(left.x - right.x), std::abs(bottom.y - top.y)});
}

void CapsuleColliderVisualize::placeFromValues(const std::vector<float>& v) {
  const float x = v[0], y = v[1], w = v[2] / 2, h = v[3] / 2;
  setHandle(0, {x - w, y});
  setHandle(1, {x, y - h});
  setHandle(2, {x + w, y});
  setHandle(3, {x, y + h});
}

}  // namespace Bramwick
