#pragma once
// Custom humans and shotguns built in the mod editor, and their files: one compact JSON object per mob, with
// members in field order, in the mod folder.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "framework/config/enums.h"

namespace engine {
class Collider;
class Node;
}  // namespace engine

namespace Bramwick {

using PyxenFramework::BodyType;
using PyxenFramework::CategoryItemType;
using PyxenFramework::ColliderType;
using PyxenFramework::ObjectID;

/// One collider shape in its owner's local space, in world units.
struct DataColliderSave {
  ColliderType type = ColliderType::Box;
  engine::Color colorCollider{};  // the outline colour in the editor; read by nothing
  float para1 = 0, para2 = 0;     // centre
  float para3 = 0;                // box and capsule: width; circle: radius
  float para4 = 0;                // box and capsule: height
  float para5 = 0;
};

/// Adds the collider a record describes to the node (offset, size, radius, capsule direction); null for a
/// record of no shape we make.
engine::Collider* AddColliderFromRecord(engine::Node& node, const DataColliderSave& shape);

/// One limb of a custom human.
struct DataModPart {
  BodyType bodyType = BodyType::Head;
  bool isFront = false;
  float scaleTexture = 1;
  std::vector<uint8_t> textureData;  // PNG, 64 x 64
  engine::Vec2 pivotSprite{0.5f, 0.5f};
  std::vector<DataColliderSave> colliders;  // empty keeps the limb's own
};

/// The part every mod file shares. A bare one is never stored.
struct DataMobFile {
  virtual ~DataMobFile() = default;
  ObjectID idItem = ObjectID::Knife;
  std::string itemName;
  std::vector<uint8_t> iconData;  // PNG, at most 256 x 256
  CategoryItemType category = CategoryItemType::Living;
  bool isCanBurn = false;
  bool isUsing = true;
  bool isReplacedIcon = false;

  /// The file this record was read from or last written to; empty for a record never stored.
  std::filesystem::path sourceFile;

  bool isHuman() const;
  bool isShotgun() const;
};

struct DataMobHuman : DataMobFile {
  std::vector<DataModPart> parts;
};

struct DataMobShotGun : DataMobFile {
  float scaleTexture = 1;
  std::vector<uint8_t> textureData;
  engine::Vec2 pivotSprite{0.5f, 0.5f};
  std::vector<DataColliderSave> colliders;
  float damageBullet = 0;
  float fireRate = 0;
  int maxBulletPerShot = 0;
  bool isMuzzleFlash = false;
  bool isShellBullet = false;
  engine::Vec2 bulletPos{}, muzzlePos{}, shellPos{};
};

/// Reading and writing mod files. One check of names and one validation of contents serve every reader and
/// writer.
class ModFiles {
 public:
  static constexpr size_t kMaxFileBytes = 8 * 1024 * 1024;

  /// A name is usable as a file name in the mod folder: not empty, not "." or "..", no slash, backslash or
  /// control character.
  static bool isValidItemName(std::string_view name);
  /// The file of a record in `folder`; nothing for a name that fails isValidItemName.
  static std::optional<std::filesystem::path> fileFor(const std::filesystem::path& folder,
                                                      std::string_view name);

  /// The record as stored: compact JSON, members in field order, every field written.
  static std::string toJson(const DataMobFile& record);
  /// Reads a record of the kind its idItem names, validated; nothing for text that is not a valid mod record.
  static std::unique_ptr<DataMobFile> fromJson(std::string_view text);

  /// The record in `file` (its `sourceFile` left empty: an import is stored only when saved); nothing for a
  /// file that is missing, larger than kMaxFileBytes or not a valid mod record.
  static std::unique_ptr<DataMobFile> readFile(const std::filesystem::path& file);
  /// Replaces `file` with the record, whole or not at all (engine::Files::replace): false when it could not
  /// be written, and the earlier file then stays as it was.
  static bool save(const DataMobFile& record, const std::filesystem::path& file);
  /// Every mod record directly in `folder`, whatever the files' extension, in the file system's order. A file
  /// that is skipped is logged by name, added to `unread` and never changed. Each record's `sourceFile` is
  /// its file.
  static std::vector<std::unique_ptr<DataMobFile>> loadFolder(
      const std::filesystem::path& folder, std::vector<std::filesystem::path>* unread = nullptr);
};

}  // namespace Bramwick
