/*
 * Turns edge contacts into damage, bleeding and a held victim. swordContact filters the contact,
 * wounds, then calls pierceContact in the base class; the needle and the fire sword run that first
 * and add their rope or fire after it. Held objects live in dictSliderJoints, which GetParasObject
 * flattens into text and numbers and SetParasObject rebuilds through PieceTarget.
 */
#include "weapons/blades/sword_controller.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/extensions.h"
#include "humans/material_body_part.h"
#include "sandbox/game_context.h"
#include "sandbox/tools/base_rope_controller.h"
#include "sandbox/tools/tool_links.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::ParasReader;
using PyxenFramework::TransformExtension;

namespace {
constexpr const char* kTail = "tail";
constexpr const char* kFireParticles[] = {"fireParticle", "Sparkles"};
// Path, x and y: GetParasObject writes them in this order and SetParasObject steps by this count,
// so the two must change together.
constexpr size_t kSavedPerObject = 3;

/// "parent/name" for a child, else its own name: how a map file finds it again.
std::string pathOf(const Node& n) {
  const Node* parent = n.parent();
  // A node "Head" under "Man" gives "Man/Head". Higher ancestors are left out, so two nodes with
  // the same name and parent name share a path.
  return parent ? parent->name() + "/" + n.name() : n.name();
}
}  // namespace

// ---- sword

void SwordController::OnEnable() {
  PiercingBlade::OnEnable();
  // A watcher takes itself off the count when it finishes, so one cut short would leave the count
  // too high for the next use.
  resetWatchers();
}

bool SwordController::swordContact(const engine::Collision& collision) {
  if (offTriggerEvent || !byEdge(collision) || !pierceable(collision) || collision.contacts.empty())
    return false;
  Node& other = collision.node();
  const Vec2 point = collision.contacts[0].point;
  // Size counts by magnitude, since lengthScale is negative on a flipped blade: damage 10 at -1.5
  // deals 15.
  if (auto* target = other.get<IDamage>())
    target->TakeDamage(damage * std::abs(lengthScale()), point, SourceTakeDamage::Trigger);
  if (auto* effect = other.get<IEffectHuman>()) effect->BleedingEffect(point, kBleedRadius, kBleedHardness);
  // Must be read before pierceContact, which may add the object to those held and so silence the
  // first stab. A blade in a hand gains no joint there, so its repeated stabs can sound again.
  const bool fresh = !full() && !holds(other);
  pierceContact(collision, PierceAnchor::Clamped, true);
  if (fresh) game().PlaySound(node(), kStabSound);
  return true;
}

void SwordController::OnCollisionEnter(const engine::Collision& collision) { swordContact(collision); }

std::optional<std::vector<ParaValue>> SwordController::GetParasObject() {
  std::vector<ParaValue> out;
  for (const auto& [target, joint] : dictSliderJoints) {
    // A target or joint that is gone is skipped whole, which keeps the list in complete groups of
    // three.
    if (!target || !joint) continue;
    out.emplace_back(pathOf(*target));
    const engine::Vec2 anchor = joint->connectedAnchor;
    out.emplace_back(anchor.x);
    out.emplace_back(anchor.y);
  }
  return out;
}

void SwordController::SetParasObject(const std::vector<std::string>& paras,
                                     const PyxenFramework::ModelObjectData*) {
  offTriggerEvent = true;
  // Present pierces go first, so the saved ones replace them and find the blade empty.
  ResetConnectJoint();
  IGameplayQueries& gameplay = game().gameplay();
  // An incomplete group at the end is ignored: 7 entries give groups at 0 and 3, and the loop
  // stops at 6 because 9 exceeds 7.
  for (size_t i = 0; i + kSavedPerObject <= paras.size(); i += kSavedPerObject) {
    Node* target = gameplay.GetObjectInMap(paras[i]);
    const auto x = ParasReader::parseFloat(paras[i + 1]);
    const auto y = ParasReader::parseFloat(paras[i + 2]);
    // A group whose object is not on the map or whose numbers do not parse is passed over, and the
    // rest still load.
    if (target && x && y) PieceTarget(*target, {*x, *y});
  }
  offTriggerEvent = false;
}

// ---- needle

void NeedleController::OnCreate() {
  SwordController::OnCreate();
  trTail = TransformExtension::FindTransformRecursive(node(), kTail);
  const float length = game().catalogue().GetDataItem(objectID).Para(1, 0);
  // A zero or negative catalogue length leaves the default of 1 in place.
  if (length > 0) defDistanceConnect = length;
}

void NeedleController::OnDisable() {
  SwordController::OnDisable();
  // Forgets the tied objects, so that a needle enabled again can tie the same ones.
  objConnecteds.clear();
}

void NeedleController::OnCollisionEnter(const engine::Collision& collision) {
  SwordController::OnCollisionEnter(collision);
  if (!byEdge(collision) || !pierceable(collision) || collision.contacts.empty() || !collision.rigidbody)
    return;
  Node& other = collision.node();
  // One rope per object: further stabs of something already listed still wound it but add no
  // second rope.
  for (const auto& tied : objConnecteds)
    if (tied.get() == &other) return;
  objConnecteds.emplace_back(&other);
  MakeRopeConnect(other, collision.contacts[0].point, defDistanceConnect);
}

void NeedleController::MakeRopeConnect(Node& target, Vec2 contactPoint, float distance) {
  const engine::Template* rope = game().GetPrefab(PyxenFramework::PrefabName::Rope);
  auto* targetBody = target.get<engine::Rigidbody>();
  // Checked before anything is spawned, so a missing prefab or body leaves no loose rope behind.
  if (!rope || !targetBody) return;
  Node& visual = PyxenFramework::SimplePool::Spawn(*rope, {0, 0}, 0);
  const Vec2 tail = trTail ? trTail->localPosition() : Vec2{0, 0};
  // Kept in the target's local coordinates, so the rope's end follows the target as it moves and
  // turns.
  const Vec2 connected = target.inverseTransformPoint(contactPoint);
  auto& joint = node().add<engine::DistanceJoint>();
  joint.enableCollision = true;
  // The joint acts as a rope, not a rod: it limits the distance but lets the two come closer.
  joint.maxDistanceOnly = true;
  joint.anchor = tail;
  if (auto* general = target.get<IGeneralObject>()) general->HideHighLight();
  joint.connectedBody = targetBody;
  joint.autoConfigureConnectedAnchor = false;
  joint.connectedAnchor = connected;
  if (auto* tool = visual.get<IToolConnect>()) tool->MakeConnection(joint, node(), target, tail, connected);
  // The rope's strength, read as the rope tool reads it: a point or a comma, whatever the region.
  joint.breakForce = ToolLinks::BreakLimit(game().catalogue().GetDataItem(ObjectID::Rope).para1);
  // Switched off before the length is set, or the joint would work out a distance of its own from
  // where the bodies are.
  joint.autoConfigureDistance = false;
  joint.distance = distance;
  if (auto* line = visual.get<BaseRopeController>()) line->defLengthRope = distance;
}

// ---- fire sword

void ExcaliburController::OnCreate() {
  SwordController::OnCreate();
  for (const char* name : kFireParticles)
    if (Node* fire = TransformExtension::FindTransformRecursive(node(), name))
      trFireParticles.emplace_back(fire);
}

void ExcaliburController::OnEnable() {
  SwordController::OnEnable();
  // Being enabled again relights a sword that StopBurn had put out.
  isOffFire = false;
  for (auto& fire : trFireParticles)
    if (fire) fire->setActive(true);
}

void ExcaliburController::Resize(float _scale) {
  SwordController::Resize(_scale);
  for (auto& fire : trFireParticles)
    if (fire) fire->setLocalScale({_scale, _scale});
}

void ExcaliburController::StopBurn() {
  if (isOffFire) return;
  for (auto& fire : trFireParticles)
    if (fire) fire->setActive(false);
  isOffFire = true;
}

void ExcaliburController::OnCollisionEnter(const engine::Collision& collision) {
  SwordController::OnCollisionEnter(collision);
  // Pierceability is not asked here: while lit, the edge also burns things it cannot stab.
  if (isOffFire || !byEdge(collision)) return;
  Node& other = collision.node();
  if (auto* general = other.get<IGeneralObject>()) general->StartBurn();
  if (auto* effect = other.get<IEffectHuman>()) effect->StartBurn(nullptr);
  if (auto* snow = other.get<BodyPartSnow>()) snow->StartSmeltEndless();
}

}  // namespace Bramwick
