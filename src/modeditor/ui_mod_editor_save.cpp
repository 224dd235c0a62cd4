// The editor and mod records: filled from a record, a record built and written, the overwrite of a saved
// mob, and leaving.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "framework/catalogue/game_data_mgr.h"
#include "framework/events/game_events.h"
#include "framework/pool/simple_pool.h"
#include "framework/utils/ultils_funtion.h"
#include "framework/views/find_descendant.h"
#include "modeditor/base_part_mod.h"
#include "modeditor/editor_hub.h"
#include "modeditor/ui_file_picker.h"
#include "modeditor/ui_mod_editor.h"

namespace Bramwick {

using engine::Node;
using engine::Vec2;
using PyxenFramework::CanvasType;
using PyxenFramework::findDescendant;
using PyxenFramework::SimplePool;
using PyxenFramework::UIName;

namespace {
// The order is shared with the places arrays in ApplyMobFileData and buildRecord, which pair with
// it by index. A name moved here must be moved in both.
constexpr const char* kMarkers[] = {"muzzlePosition", "shellPosition", "bulletPosition"};

bool markShown(const engine::Button& b) { return b.node().child(0).activeSelf(); }
void showMark(engine::Button& b, bool on) { b.node().child(0).setActive(on); }

std::vector<uint8_t> pngOf(const engine::SpritePtr& sprite) {
  return sprite ? sprite->pixels().encodePng() : std::vector<uint8_t>{};
}
}  // namespace

void UIModEditor::PickPicture(bool icon) {
  editor_hub::markLeavingForPicker();
  // The picker answers later, when the editor may be gone, so the callback holds a reference it
  // can test instead of a bare this.
  engine::Ref<UIModEditor> self = this;
  UIFilePicker::Open(UIFilePicker::Kind::Picture, [self, icon](const std::filesystem::path& file) {
    if (self) self->LoadPicture(file, icon);
  });
}

// ---- from a record

void UIModEditor::fillPart(Node& part, float scaleTexture, const std::vector<DataColliderSave>& colliders,
                           const std::vector<uint8_t>& textureData) {
  // Brings one part to the state held in a record: scale, colliders, then the drawing. Colliders
  // are added to whatever the part already has, so it is meant for a freshly loaded template.
  ModelLinkedPart& linked = makeLinked(part);
  linked.isInitDrawTexture = false;
  linked.scaleTexture = scaleTexture;
  linked.goDrawTexture->setLocalScale({scaleTexture, scaleTexture});
  // AddCollider gives a default shape of the right type and LoadDataCollider then puts the saved
  // values in. Going in record order keeps that order for the next save.
  for (const DataColliderSave& entry : colliders) AddCollider(entry.type, part).LoadDataCollider(entry);
  auto* renderer = part.get<engine::SpriteRenderer>();
  // Stays empty when the record has no bytes or they do not decode; both cases, and an image
  // without pixels, end in the template's own drawing below.
  std::optional<engine::Image> image;
  if (!textureData.empty()) image = engine::Image::decode(textureData);
  if (image && !image->empty()) {
    // The blit covers only the image's own area, so old pixels around a smaller one must go first.
    // A 32 x 32 image lands at 16, 16; one 100 wide starts at -18 and loses both edges.
    ClearTexture(*linked.textureDrawing);
    // A drawing of another size than 64 x 64 is centred; what falls outside is left out.
    linked.textureDrawing->editImage().blit(*image, (kDrawingSide - image->width()) / 2,
                                            (kDrawingSide - image->height()) / 2);
    linked.textureDrawing->markChanged();
    if (renderer) renderer->setEnabled(false);
  } else {
    // No drawing in the record: the template's own, as a first selection gives it.
    Node* before = selectedPart.get();
    // CopyTextureOriginToDrawing takes no part and works on the selected one, so this part is
    // selected for the length of the call and the player's choice is put back after it.
    selectedPart = &part;
    ClearTexture(*linked.textureDrawing);
    CopyTextureOriginToDrawing();
    selectedPart = before;
  }
}

// Fills the whole editor from a record. The template must be loaded first: without modObject there
// is nothing to fill and the call does nothing.
void UIModEditor::ApplyMobFileData(const DataMobFile& record) {
  if (!modObject) return;
  inputFieldName->setTextWithoutNotify(record.itemName);
  const auto& options = CategoryOptions();
  const auto at = std::find(options.begin(), options.end(), record.category);
  // A category that is no longer among the options shows as the first one, and the next save
  // stores that one.
  dropDownType->setValueWithoutNotify(at == options.end() ? 0 : static_cast<int>(at - options.begin()));
  setIcon(PyxenFramework::UltilsFuntion::CreateSpriteFromByteArray(record.iconData));
  // Carried over from the record because it decides whether SaveCurrentMobTo draws the icon anew
  // or keeps the one just set.
  isReplacedIconItem = record.isReplacedIcon;
  // The record's real type picks the branch. A gun is a single part, the template's first child; a
  // human is matched limb by limb.
  if (auto* gun = dynamic_cast<const DataMobShotGun*>(&record)) {
    fillPart(modObject->child(0), gun->scaleTexture, gun->colliders, gun->textureData);
    // Goes through fillField so that the loaded numbers are also what clampField returns to after
    // a bad entry.
    fillField(*inputFieldDamage, ColliderNumberText(gun->damageBullet));
    fillField(*inputFieldFirerate, ColliderNumberText(gun->fireRate));
    fillField(*inputFieldBulletPerShot, std::to_string(gun->maxBulletPerShot));
    showMark(*btBulletShell, gun->isShellBullet);
    showMark(*btMuzzleFlash, gun->isMuzzleFlash);
    const Vec2 places[] = {gun->muzzlePos, gun->shellPos, gun->bulletPos};
    for (int i = 0; i < 3; ++i)
      if (Node* marker = PyxenFramework::TransformExtension::FindTransformRecursive(*modObject, kMarkers[i]))
        marker->setLocalPosition(places[i]);
  } else if (auto* human = dynamic_cast<const DataMobHuman*>(&record)) {
    for (const DataModPart& entry : human->parts) {
      for (size_t i = 0; i < modObject->childCount(); ++i) {
        Node& part = modObject->child(i);
        auto* limb = part.get<BodyPartMod>();
        // The body type alone is not enough, since a front and a back limb can share it. The first
        // limb that fits takes the entry, and an entry without a limb is skipped.
        if (!limb || limb->bodyType != entry.bodyType || limb->isFront != entry.isFront) continue;
        fillPart(part, entry.scaleTexture, entry.colliders, entry.textureData);
        break;
      }
    }
  }
  // Loading the colliders has put shapes on the mob; they stay hidden until the collider tab shows
  // their container again.
  trContainVisualCollider->setActive(false);
  FocusCamToObject(modObject->child(0));
  // Has to come last: the fingerprint must include everything set above, or a mob just opened
  // would count as changed.
  markSaved();
}

// ---- to a record

void UIModEditor::buildRecord(DataMobFile& record) const {
  // Copies the editor's state into a record without changing the editor. Both saving and
  // editorFingerprint depend on that, which is why the icon is renewed in SaveCurrentMobTo and not
  // here.
  record.itemName = inputFieldName->text;
  record.idItem = currentObjectMod;
  const auto& options = CategoryOptions();
  // With five options, a value of -1 gives the first and 9 gives the last, so at() does not throw.
  // There must be at least one option.
  record.category = options.at(
      static_cast<size_t>(std::clamp(dropDownType->value, 0, static_cast<int>(options.size()) - 1)));
  record.iconData = pngOf(itemIcon->customSprite());
  record.isReplacedIcon = isReplacedIconItem;
  // Reads the live shapes under the part's container rather than the list of pairs, so the order
  // saved is the order of the children. Children that are not collider shapes are passed over.
  auto collidersOf = [](const ModelLinkedPart& linked) {
    std::vector<DataColliderSave> out;
    const Node& container = *linked.goContainVisualCollider;
    for (size_t i = 0; i < container.childCount(); ++i)
      if (auto* shape = container.child(i).get<BaseColliderVisualize>()) {
        DataColliderSave entry;
        shape->GetDataSave(entry);
        out.push_back(entry);
      }
    return out;
  };
  auto number = [](const engine::InputField& f) {
    auto v = engine::parseNumber(f.text);
    return v ? static_cast<float>(*v) : 0.0f;
  };
  if (auto* gun = dynamic_cast<DataMobShotGun*>(&record)) {
    // Without a linked part there is no drawing to read and front() would not be valid, so the gun
    // keeps its default values.
    if (dictPartLinked.empty()) return;
    const ModelLinkedPart& linked = dictPartLinked.front().second;
    gun->textureData = linked.textureDrawing->image().encodePng();
    gun->scaleTexture = linked.scaleTexture;
    gun->colliders = collidersOf(linked);
    gun->isMuzzleFlash = markShown(*btMuzzleFlash);
    gun->isShellBullet = markShown(*btBulletShell);
    gun->damageBullet = number(*inputFieldDamage);
    gun->fireRate = number(*inputFieldFirerate);
    gun->maxBulletPerShot = static_cast<int>(engine::parseInteger(inputFieldBulletPerShot->text).value_or(1));
    // Pointers to the record's fields, in the order of kMarkers. A marker the template lacks
    // leaves its field as it was.
    Vec2* places[] = {&gun->muzzlePos, &gun->shellPos, &gun->bulletPos};
    for (int i = 0; i < 3; ++i)
      if (Node* marker = PyxenFramework::TransformExtension::FindTransformRecursive(*modObject, kMarkers[i]))
        *places[i] = marker->localPosition();
  } else if (auto* human = dynamic_cast<DataMobHuman*>(&record)) {
    // Emptied first so that a record filled before does not end up with its parts twice. Only
    // parts that have been linked are written.
    human->parts.clear();
    for (const auto& [part, linked] : dictPartLinked) {
      // The part is held by a reference that may have gone empty, so it is tested before its limb
      // is looked up.
      const auto* limb = part ? part->get<BodyPartMod>() : nullptr;
      if (!limb) continue;
      DataModPart entry;
      entry.bodyType = limb->bodyType;
      entry.isFront = limb->isFront;
      entry.textureData = linked.textureDrawing->image().encodePng();
      entry.colliders = collidersOf(linked);
      entry.scaleTexture = linked.scaleTexture;
      human->parts.push_back(std::move(entry));
    }
  }
}

void UIModEditor::SaveCurrentMobTo(DataMobFile& record) {
  // Must precede buildRecord, which encodes whatever icon is showing. A picture chosen by the
  // player is left alone.
  if (!isReplacedIconItem && modObject) setIcon(GetStretchSpritePart(modObject->child(0)));
  buildRecord(record);
  if (auto* human = dynamic_cast<DataMobHuman*>(&record))
    for (const DataModPart& part : human->parts) engine::logInfo("total collider {}", part.colliders.size());
}

// Shotgun is the one id that makes a gun record; any other id makes a human. editorFingerprint has
// to choose the same way.
std::shared_ptr<DataMobFile> UIModEditor::SaveCurrentMob() {
  std::shared_ptr<DataMobFile> record;
  if (currentObjectMod == ObjectID::Shotgun)
    record = std::make_shared<DataMobShotGun>();
  else
    record = std::make_shared<DataMobHuman>();
  SaveCurrentMobTo(*record);
  return record;
}

bool UIModEditor::writeRecord(const DataMobFile& record, const std::filesystem::path& file) const {
  return ModFiles::save(record, file);
}

// Turns the current state into text that can be compared with the text of the last save. It
// encodes the drawings as PNG on each call, so it is too heavy to run every frame. Without a mob
// the text is empty.
std::string UIModEditor::editorFingerprint() const {
  if (!modObject) return {};
  std::unique_ptr<DataMobFile> record;
  if (currentObjectMod == ObjectID::Shotgun)
    record = std::make_unique<DataMobShotGun>();
  else
    record = std::make_unique<DataMobHuman>();
  buildRecord(*record);
  return ModFiles::toJson(*record);
}

void UIModEditor::markSaved() { savedFingerprint_ = editorFingerprint(); }

bool UIModEditor::HoldsUnsavedWork() const { return modObject && editorFingerprint() != savedFingerprint_; }

// ---- saving

void UIModEditor::OnClickSave() {
  // A new name is written straight away; a name already in use only opens the overwrite panel, and
  // OnClickOkOverride does the rest.
  editor_hub::logEvent("ModEditorEvent_SaveFile");
  const std::string name = inputFieldName->text;
  const auto file = ModFiles::fileFor(editor_hub::modFolder(), name);
  if (!file) {
    editor_hub::toast(kBadName);
    return;
  }
  std::error_code ec;
  // Both are asked because they can differ: a record may live in a file with another name, and a
  // file may exist that the catalogue has no record of. With ec an unreadable path counts as not
  // existing instead of throwing.
  if (editor_hub::catalogue().IsMobFileExits(name) || std::filesystem::exists(*file, ec)) {
    // Kept apart from the input field so that the overwrite applies to the name the player was
    // asked about.
    overrideName_ = name;
    panelOverrideFile->setActive(true);
    return;
  }
  std::shared_ptr<DataMobFile> record = SaveCurrentMob();
  // The file comes first: if it cannot be written, neither the catalogue nor the listeners hear of
  // the record.
  if (!writeRecord(*record, *file)) {
    editor_hub::toast(kSaveFailed);
    return;
  }
  record->sourceFile = *file;
  editor_hub::catalogue().AddMobFile(record);
  editor_hub::events().onAddMobFile.raise(record);
  editor_hub::toast(kSaveDone);
  markSaved();
}

void UIModEditor::OnClickOkOverride() {
  panelOverrideFile->setActive(false);
  const auto file = ModFiles::fileFor(editor_hub::modFolder(), overrideName_);
  if (!file) return;
  auto& records = editor_hub::catalogue().dataMob;
  // The record of that name, else the one read from the file about to be replaced.
  auto it = std::find_if(records.begin(), records.end(),
                         [&](auto& r) { return r && r->itemName == overrideName_; });
  if (it == records.end())
    it = std::find_if(records.begin(), records.end(), [&](auto& r) {
      // equivalent() reports a missing file through ec and returns false, so such a record simply
      // does not match.
      std::error_code ec;
      return r && !r->sourceFile.empty() && std::filesystem::equivalent(r->sourceFile, *file, ec);
    });
  std::shared_ptr<DataMobFile> existing = it == records.end() ? nullptr : *it;
  std::shared_ptr<DataMobFile> fresh = SaveCurrentMob();
  fresh->itemName = overrideName_;
  if (existing) {
    // buildRecord does not set these two, so without the copy an overwrite would put them back to
    // their defaults.
    fresh->isUsing = existing->isUsing;
    fresh->isCanBurn = existing->isCanBurn;
  }
  // The record's own file is replaced even when its name differs from the one made from the mob's
  // name; otherwise the same mob would end up in two files.
  const std::filesystem::path target =
      existing && !existing->sourceFile.empty() ? existing->sourceFile : *file;
  if (!writeRecord(*fresh, target)) {
    editor_hub::toast(kSaveFailed);  // the file and the record stay as they were
    return;
  }
  // Set before the assignments below, which copy it into the existing record along with the rest.
  fresh->sourceFile = target;
  auto& events = editor_hub::events();
  if (!existing) {
    editor_hub::catalogue().AddMobFile(fresh);
    events.onAddMobFile.raise(fresh);
  } else if (existing->isShotgun() == fresh->isShotgun()) {
    // Refilled in place: the library's row and the item bar's button keep their record.
    if (auto* gun = dynamic_cast<DataMobShotGun*>(existing.get())) {
      // The editor does not build the pivot, and the assignment replaces the whole record, so the
      // old value is saved across it.
      const Vec2 pivot = gun->pivotSprite;
      *gun = static_cast<const DataMobShotGun&>(*fresh);
      gun->pivotSprite = pivot;
    } else if (auto* human = dynamic_cast<DataMobHuman*>(existing.get())) {
      *human = static_cast<const DataMobHuman&>(*fresh);
    }
    events.onChangeMobFile.raise(existing, static_cast<int>(it - records.begin()));
  } else {
    // A gun over a human or the reverse: a new record of the right kind takes the old one's place.
    *it = fresh;
    // existing still owns the old record although its slot has been taken over, so listeners can
    // use it to find and drop their row before the new one is added.
    events.onDeleteMobFile.raise(existing);
    events.onAddMobFile.raise(fresh);
  }
  editor_hub::toast(kSaveDone);
  markSaved();
}

// ---- leaving

void UIModEditor::ClearAllMobObject() {
  for (auto& [part, linked] : dictPartLinked) {
    for (auto& [row, shape] : linked.dictVisualCollider) {
      // Rows and shapes belong to the pool. They are detached and given back before their
      // containers are destroyed below, or they would be destroyed along with them.
      for (Node* n : {row.get(), shape.get()})
        if (n) {
          n->setParent(nullptr, true);
          SimplePool::Despawn(n);
        }
    }
    linked.dictVisualCollider.clear();
    for (Node* n : {linked.goDrawTexture.get(), linked.goScrollviewCollider.get(),
                    linked.goContainVisualCollider.get()})
      if (n) n->destroy();
  }
  dictPartLinked.clear();
  cacheStepDrawItem.clear();
  selectedPart = nullptr;
  if (modObject) modObject->destroy();
  modObject = nullptr;
  // Matches the empty text editorFingerprint gives when no mob is loaded.
  savedFingerprint_.clear();
}

void UIModEditor::OnClickBack() {
  // The screen returns to the pool and may be shown again, so its mob, its undo steps and its
  // routines are ended before it is despawned.
  ClearAllMobObject();
  stopRoutines();
  SimplePool::Despawn(&node());
  editor_hub::show(UIName::UIScreenMobData, CanvasType::CanvasPopupHome);
  editor_hub::requestInterstitial();
}

}  // namespace Bramwick
