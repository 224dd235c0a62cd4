/*
 * Converts custom mobs between their C++ records and JSON files, and turns a stored shape into a
 * collider on a node. Loading runs from loadFolder through readFile to fromJson, which reads the
 * shared part first to learn the kind and then fills a human or a shotgun. Small read helpers
 * leave a field at its default when its member is missing or unusable, and the readers above them
 * decide whether a bad value costs the field, the shape, the limb or the whole record. Saving goes
 * through toJson, whose keys must match those the readers look up.
 */
#include "framework/mods/mod_records.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/physics/colliders.h"
#include "engine/scene/node.h"
#include "engine/services/files.h"
#include "framework/config/game_config.h"

namespace Bramwick {

using json = nlohmann::ordered_json;

namespace {

// The largest drawings the editor stores: a part's texture and the mob's icon.
constexpr int kMaxPartSide = 64;
constexpr int kMaxIconSide = 256;

// The editor's ranges; a file that says otherwise is brought back into them.
constexpr float kMinScaleTexture = 0.15f, kMaxScaleTexture = 1.85f;
constexpr float kMaxDamageBullet = 2147483648.0f;
constexpr float kMinFireRate = 0.05f, kMaxFireRate = 100;
// These limits also apply to members missing from the file: maxBulletPerShot starts at 0 in the
// record, so a shotgun without it is read as 1.
constexpr int kMinBullets = 1, kMaxBullets = 12;

// A category missing from this list is read back as Living by readBase, so a newly offered one has
// to be added here too.
bool isOfferedCategory(CategoryItemType c) {
  using C = CategoryItemType;
  switch (c) {
    case C::Living:
    case C::Stabbing:
    case C::FireArm:
    case C::Explosive:
    case C::Material:
    case C::Chemical:
    case C::Vehicle:
    case C::Mechanics:
      return true;
    default:
      return false;
  }
}

// ---- writing

json vec(engine::Vec2 v) { return json{{"x", v.x}, {"y", v.y}}; }
json color(const engine::Color& c) { return json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
// Writes an image as a list of numbers from 0 to 255, the form readBytes takes back; no image is
// an empty list. This costs up to four characters a byte, so 1000 bytes can take 4001 characters,
// which counts towards kMaxFileBytes on reading.
json bytes(const std::vector<uint8_t>& b) {
  json a = json::array();
  for (uint8_t x : b) a.push_back(x);
  return a;
}
json collider(const DataColliderSave& c) {
  return json{{"type", static_cast<int>(c.type)},
              {"colorCollider", color(c.colorCollider)},
              {"para1", c.para1},
              {"para2", c.para2},
              {"para3", c.para3},
              {"para4", c.para4},
              {"para5", c.para5}};
}
json colliders(const std::vector<DataColliderSave>& list) {
  json a = json::array();
  for (auto& c : list) a.push_back(collider(c));
  return a;
}
json part(const DataModPart& p) {
  return json{{"bodyType", static_cast<int>(p.bodyType)}, {"isFront", p.isFront},
              {"scaleTexture", p.scaleTexture},           {"textureData", bytes(p.textureData)},
              {"pivotSprite", vec(p.pivotSprite)},        {"colliders", colliders(p.colliders)}};
}

// ---- reading: a missing or ill-typed member keeps the default

template <class T>
void readNumber(const json& o, const char* key, T& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return;
  if constexpr (std::is_floating_point_v<T>) {
    auto v = static_cast<T>(it->get<double>());
    // A number too large for T must not reach the record, because infinity would pass through
    // later arithmetic and NaN through std::clamp.
    if (std::isfinite(v)) out = v;
  } else {
    // The parser holds 3.0 as a floating-point number, so an int field accepts 3 but keeps its
    // default for 3.0.
    if (it->is_number_integer()) out = it->get<T>();
  }
}
void readBool(const json& o, const char* key, bool& out) {
  auto it = o.find(key);
  if (it != o.end() && it->is_boolean()) out = it->get<bool>();
}
void readString(const json& o, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it != o.end() && it->is_string()) out = it->get<std::string>();
}
void readVec(const json& o, const char* key, engine::Vec2& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_object()) return;
  // Starts from the current value so that a lone component changes just itself: {"x": 0.2} over a
  // pivot of (0.5, 0.5) gives (0.2, 0.5).
  engine::Vec2 v = out;
  readNumber(*it, "x", v.x);
  readNumber(*it, "y", v.y);
  out = v;
}
void readColor(const json& o, const char* key, engine::Color& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_object()) return;
  readNumber(*it, "r", out.r);
  readNumber(*it, "g", out.g);
  readNumber(*it, "b", out.b);
  readNumber(*it, "a", out.a);
}
void readBytes(const json& o, const char* key, std::vector<uint8_t>& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_array()) return;
  // Collected apart from the output, so one bad element leaves the earlier bytes untouched instead
  // of half replaced.
  std::vector<uint8_t> b;
  b.reserve(it->size());
  for (auto& x : *it) {
    if (!x.is_number_integer()) return;
    auto v = x.get<int64_t>();
    if (v < 0 || v > 255) return;  // not an image: treated as absent
    b.push_back(static_cast<uint8_t>(v));
  }
  out = std::move(b);
}
/// An image member that does not decode as a PNG or JPEG within `maxSide` pixels a side is treated as absent.
void readImage(const json& o, const char* key, std::vector<uint8_t>& out, int maxSide) {
  // The bytes are decoded just to test them; the record keeps the encoded form. An oversized image
  // is dropped, not shrunk: with a maxSide of 64, a picture 65 pixels wide leaves the field empty.
  readBytes(o, key, out);
  if (out.empty()) return;
  engine::ImageLimits limits;
  limits.maxSide = maxSide;
  limits.maxPixels = int64_t{maxSide} * maxSide;
  if (!engine::Image::decode(out, nullptr, limits)) out.clear();
}

template <class E>
bool readEnum(const json& o, const char* key, E& out) {
  auto it = o.find(key);
  if (it == o.end()) return true;  // missing: the default
  // Membership is tested before the cast, so the output never holds a value outside the
  // enumeration. False means present but unusable, and the caller chooses between a fallback and
  // giving up the record.
  if (!it->is_number_integer() || !engine::isEnumMember<E>(it->get<int64_t>())) return false;
  out = static_cast<E>(it->get<int64_t>());
  return true;
}

/// False when the member is a number that is not finite as a float (so the shape must go).
bool readFinite(const json& o, const char* key, float& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return true;
  auto v = static_cast<float>(it->get<double>());
  // Unlike readNumber, which would quietly keep the default, this reports the value, since a shape
  // with one coordinate replaced by 0 would sit in the wrong place.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

/// A shape the game can build, or nothing: unknown, sizeless and non-finite shapes are dropped.
std::optional<DataColliderSave> readCollider(const json& o) {
  if (!o.is_object()) return std::nullopt;
  DataColliderSave c;
  // The contains test is needed because readEnum accepts a missing member, which would make a
  // shape without a type a Box.
  if (!o.contains("type") || !readEnum(o, "type", c.type)) return std::nullopt;
  readColor(o, "colorCollider", c.colorCollider);
  bool finite = readFinite(o, "para1", c.para1) && readFinite(o, "para2", c.para2) &&
                readFinite(o, "para3", c.para3) && readFinite(o, "para4", c.para4) &&
                readFinite(o, "para5", c.para5);
  // Sizes default to 0, so a missing width or radius is dropped here as well. A circle uses para3
  // alone: radius 0.5 with para4 at 0 stays, while a box of 0.5 by 0 goes.
  if (!finite || c.para3 <= 0) return std::nullopt;
  if (c.type != ColliderType::Circle && c.para4 <= 0) return std::nullopt;
  return c;
}

void readColliders(const json& o, std::vector<DataColliderSave>& out) {
  auto it = o.find("colliders");
  if (it == o.end() || !it->is_array()) return;
  for (auto& c : *it)
    if (auto shape = readCollider(c)) out.push_back(*shape);
}

float clampScale(float s) { return std::clamp(s, kMinScaleTexture, kMaxScaleTexture); }

// Reads one limb. A bad texture or shape costs just that item, but an unknown bodyType drops the
// limb; a missing one gives Head.
std::optional<DataModPart> readPart(const json& o) {
  if (!o.is_object()) return std::nullopt;
  DataModPart p;
  if (!readEnum(o, "bodyType", p.bodyType)) return std::nullopt;  // an unknown limb
  readBool(o, "isFront", p.isFront);
  readNumber(o, "scaleTexture", p.scaleTexture);
  p.scaleTexture = clampScale(p.scaleTexture);
  readImage(o, "textureData", p.textureData, kMaxPartSide);
  readVec(o, "pivotSprite", p.pivotSprite);
  readColliders(o, p.colliders);
  return p;
}

// Fails for an idItem that is present but unknown, and for nothing else. A missing idItem leaves
// Knife, which is neither human nor shotgun, so fromJson refuses it later. The name is checked by
// the caller.
bool readBase(const json& o, DataMobFile& r) {
  if (!readEnum(o, "idItem", r.idItem)) return false;
  readString(o, "itemName", r.itemName);
  readImage(o, "iconData", r.iconData, kMaxIconSide);
  if (!readEnum(o, "category", r.category) || !isOfferedCategory(r.category))
    r.category = CategoryItemType::Living;
  readBool(o, "isCanBurn", r.isCanBurn);
  readBool(o, "isUsing", r.isUsing);
  readBool(o, "isReplacedIcon", r.isReplacedIcon);
  return true;
}

void readShotgun(const json& o, DataMobShotGun& g) {
  readNumber(o, "scaleTexture", g.scaleTexture);
  g.scaleTexture = clampScale(g.scaleTexture);
  readImage(o, "textureData", g.textureData, kMaxPartSide);
  readVec(o, "pivotSprite", g.pivotSprite);
  readColliders(o, g.colliders);
  readNumber(o, "damageBullet", g.damageBullet);
  // Each clamp has to follow its read, as it corrects both the file's value and the record's
  // initial 0. An absent fireRate becomes 0.05, while absent damage stays 0.
  g.damageBullet = std::clamp(g.damageBullet, 0.0f, kMaxDamageBullet);
  readNumber(o, "fireRate", g.fireRate);
  g.fireRate = std::clamp(g.fireRate, kMinFireRate, kMaxFireRate);
  readNumber(o, "maxBulletPerShot", g.maxBulletPerShot);
  g.maxBulletPerShot = std::clamp(g.maxBulletPerShot, kMinBullets, kMaxBullets);
  readBool(o, "isMuzzleFlash", g.isMuzzleFlash);
  readBool(o, "isShellBullet", g.isShellBullet);
  readVec(o, "bulletPos", g.bulletPos);
  readVec(o, "muzzlePos", g.muzzlePos);
  readVec(o, "shellPos", g.shellPos);
}

}  // namespace

// Decides which type fromJson builds, so a record carrying one of these ids should be a
// DataMobHuman; the same goes for isShotgun and DataMobShotGun.
bool DataMobFile::isHuman() const {
  return idItem == ObjectID::TomatoMan2 || idItem == ObjectID::PlasticMan2 || idItem == ObjectID::MetalMan;
}
bool DataMobFile::isShotgun() const { return idItem == ObjectID::Shotgun; }

bool ModFiles::isValidItemName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Plain char may be signed, and then the UTF-8 byte 0xC3 would be -61 and count as a control
    // character. The cast keeps accented names valid.
    auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
  });
}

std::optional<std::filesystem::path> ModFiles::fileFor(const std::filesystem::path& folder,
                                                       std::string_view name) {
  if (!isValidItemName(name)) return std::nullopt;
  // The extension is appended as text, so a name with a dot keeps all of it: "gun.v2" becomes
  // "gun.v2." plus the extension. Having no slash, the name stays directly in the folder.
  return folder / (std::string(name) + "." + PyxenFramework::GameConfig::ModExtension);
}

std::string ModFiles::toJson(const DataMobFile& r) {
  json o{
      {"idItem", static_cast<int>(r.idItem)},     {"itemName", r.itemName},   {"iconData", bytes(r.iconData)},
      {"category", static_cast<int>(r.category)}, {"isCanBurn", r.isCanBurn}, {"isUsing", r.isUsing},
      {"isReplacedIcon", r.isReplacedIcon}};
  // Writing goes by the object's C++ type but reading goes by idItem, so the two must agree, or
  // the members written here are ignored on loading. sourceFile is not part of the text.
  if (auto* h = dynamic_cast<const DataMobHuman*>(&r)) {
    json parts = json::array();
    for (auto& p : h->parts) parts.push_back(part(p));
    o["parts"] = std::move(parts);
  } else if (auto* g = dynamic_cast<const DataMobShotGun*>(&r)) {
    o["scaleTexture"] = g->scaleTexture;
    o["textureData"] = bytes(g->textureData);
    o["pivotSprite"] = vec(g->pivotSprite);
    o["colliders"] = colliders(g->colliders);
    o["damageBullet"] = g->damageBullet;
    o["fireRate"] = g->fireRate;
    o["maxBulletPerShot"] = g->maxBulletPerShot;
    o["isMuzzleFlash"] = g->isMuzzleFlash;
    o["isShellBullet"] = g->isShellBullet;
    o["bulletPos"] = vec(g->bulletPos);
    o["muzzlePos"] = vec(g->muzzlePos);
    o["shellPos"] = vec(g->shellPos);
  }
  return o.dump();
}

std::unique_ptr<DataMobFile> ModFiles::fromJson(std::string_view text) {
  // With exceptions off, broken text gives a discarded value, which is tested next.
  json o = json::parse(text, nullptr, false);
  if (o.is_discarded() || !o.is_object()) return nullptr;
  DataMobFile head;
  if (!readBase(o, head) || !isValidItemName(head.itemName)) return nullptr;
  if (head.isHuman()) {
    auto h = std::make_unique<DataMobHuman>();
    // The same JSON already passed readBase for head, so the result needs no second test. Unusable
    // parts are left out, and a human with none left is still valid.
    readBase(o, *h);
    if (auto it = o.find("parts"); it != o.end() && it->is_array())
      for (auto& p : *it)
        if (auto part = readPart(p)) h->parts.push_back(std::move(*part));
    return h;
  }
  if (head.isShotgun()) {
    auto g = std::make_unique<DataMobShotGun>();
    readBase(o, *g);
    readShotgun(o, *g);
    return g;
  }
  return nullptr;
}

std::unique_ptr<DataMobFile> ModFiles::readFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code form turns a missing file into a plain refusal instead of an exception, and the
  // size is known before any content is loaded.
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxFileBytes) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) return nullptr;
  return fromJson(text.str());
}

bool ModFiles::save(const DataMobFile& record, const std::filesystem::path& file) {
  return engine::Files::replace(file, toJson(record));
}

std::vector<std::unique_ptr<DataMobFile>> ModFiles::loadFolder(const std::filesystem::path& folder,
                                                               std::vector<std::filesystem::path>* unread) {
  std::vector<std::unique_ptr<DataMobFile>> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return out;
  for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    auto record = readFile(entry.path());
    if (!record) {
      engine::logWarning("mod file {} skipped: not a mod record of at most {} bytes",
                         entry.path().filename().string(), kMaxFileBytes);
      if (unread) unread->push_back(entry.path());
      continue;
    }
    // Set here because readFile leaves it empty for imports.
    record->sourceFile = entry.path();
    out.push_back(std::move(record));
  }
  return out;
}

// The node owns the new collider and the caller gets a pointer to it. para5 and the colour play no
// part.
engine::Collider* AddColliderFromRecord(engine::Node& node, const DataColliderSave& shape) {
  engine::Collider* added = nullptr;
  switch (shape.type) {
    case ColliderType::Box: {
      auto& box = node.add<engine::BoxCollider>();
      box.size = {shape.para3, shape.para4};
      added = &box;
      break;
    }
    case ColliderType::Circle: {
      auto& circle = node.add<engine::CircleCollider>();
      circle.radius = shape.para3;
      added = &circle;
      break;
    }
    case ColliderType::Capsule: {
      auto& capsule = node.add<engine::CapsuleCollider>();
      capsule.size = {shape.para3, shape.para4};
      // The capsule runs along its longer side: 2 by 1 lies horizontal, 1 by 2 stands vertical,
      // and equal sides count as vertical.
      capsule.direction = shape.para3 > shape.para4 ? engine::CapsuleDirection::Horizontal
                                                    : engine::CapsuleDirection::Vertical;
      added = &capsule;
      break;
    }
  }
  // A type that matches no case leaves the pointer null, and the node is then unchanged.
  if (added) added->offset = {shape.para1, shape.para2};
  return added;
}

}  // namespace Bramwick
