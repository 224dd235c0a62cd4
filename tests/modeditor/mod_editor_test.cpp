// The mod library and editor on the real hub, screens and templates, pressed as a finger would: the
// template chooser, painting and undo, the icon, the number fields, saving, overwriting (of the same kind
// and of the other), deleting, the item bar box, imports, hostile names and pictures, and the escape key.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/ui_query.h"
#include "framework/config/game_config.h"
#include "framework/events/game_events.h"
#include "framework/views/find_descendant.h"
#include "mod_editor_fixture.h"
#include "modeditor/base_part_mod.h"
#include "modeditor/ui_file_picker.h"
#include "modeditor/ui_mod_editor.h"
#include "modeditor/ui_screen_mob_data.h"

using namespace Bramwick;
using namespace PyxenFramework;
using engine::Vec2;

using testing_support::ModEditor;

// Walks chooser to editor twice, first for a human and then for a gun, because the two kinds
// differ in what the editor shows: fourteen parts and no gun tab for MetalMan, a single linked
// part and the properties tab for Shotgun. Going back in between shows that the second start
// carries over neither the parts nor the field values of the first.
TEST_F(ModEditor, TheChooserOffersTheFourTemplatesAndOpensTheChosenOne) {
  tap("bt_mod");
  EXPECT_TRUE(analyticsHas("ModEditorEvent_Enter"));
  tap("bt_create_new");
  for (const char* id : {"TomatoMan2", "PlasticMan2", "MetalMan", "Shotgun"}) EXPECT_TRUE(showing(id)) << id;
  EXPECT_FALSE(find("ZombieMan"));
  tap("MetalMan");
  UIModEditor& e = editor();
  ASSERT_TRUE(e.modObject);
  EXPECT_EQ(e.modObject->childCount(), 14u);
  // The first child is selected without any tap, so code working on selectedPart has a part to act
  // on as soon as the editor opens.
  EXPECT_EQ(e.selectedPart.get(), &e.modObject->child(0));
  EXPECT_EQ(e.inputFieldName->text, "Untitled");
  EXPECT_FALSE(showing("bt_set_properties"));  // a human has no gun properties
  // Back leaves nothing of the template in the world, and a gun starts fresh.
  tap("bt_back");
  frames(1);
  EXPECT_TRUE(showing("bt_create_new"));
  tap("bt_create_new");
  tap("Shotgun");
  EXPECT_TRUE(showing("bt_set_properties"));
  EXPECT_EQ(editor().dictPartLinked.size(), 1u);
  EXPECT_EQ(editor().inputFieldDamage->text, "15");
}

// Each changed pixel is one undo step. The test calls Drawtexture directly, so the touch hold that
// normally precedes a stroke plays no part here.
TEST_F(ModEditor, PaintingReplacesPixelsAndUndoGivesThemBack) {
  UIModEditor& e = start(ObjectID::TomatoMan2);
  tap("bt_select_texture");
  tap("bt_edit");
  e.sliderOpacity->setValue(40);
  EXPECT_EQ(PyxenFramework::findDescendant(e.node(), "txt_opacity").require<engine::UiText>().text, "40%");
  e.OnClickColor(7);
  // The colours are read before the first stroke, since undo must bring back these exact values.
  // Index 0 belongs to x = 5, which is why the check below reads before[x - 5].
  const engine::Color32 before[] = {drawing().getPixel(5, 5), drawing().getPixel(6, 5),
                                    drawing().getPixel(7, 5)};
  for (int x : {5, 6, 7}) {
    e.Drawtexture(pixelOnScreen(x, 5));
    e.Drawtexture(pixelOnScreen(x, 5));  // held still: one undo step
  }
  EXPECT_EQ(e.cacheStepDrawItem.size(), 3u);
  // The slider's 40 becomes alpha 0.40 x 255 = 102. Blending over an opaque pixel would leave 255,
  // so the number tells the two ways of painting apart.
  EXPECT_EQ(drawing().getPixel(6, 5).a, 102);  // 40 % replaces, no blending
  // Four undos for three steps: the last finds the history empty and must change nothing.
  for (int i = 0; i < 4; ++i) e.UndoDraw();
  for (int x : {5, 6, 7}) EXPECT_EQ(drawing().getPixel(x, 5), before[x - 5]) << x;
  // With i below 60, i / 60 is 0, so this touches 60 different pixels along row 40. Each would be
  // a step of its own, but the history holds no more than 50.
  for (int i = 0; i < 60; ++i) e.Drawtexture(pixelOnScreen(i % 60, 40 + i / 60));
  EXPECT_EQ(e.cacheStepDrawItem.size(), 50u);
  // A touch outside the drawing paints nothing.
  e.Drawtexture(pixelOnScreen(90, 90));
  EXPECT_EQ(e.cacheStepDrawItem.size(), 50u);
}

// The icon normally comes from what is drawn, so an empty drawing is the edge case: the editor
// falls back to spriteDefIcon, and the saved file must still carry icon data rather than an empty
// field.
TEST_F(ModEditor, APartWithNothingDrawnHasTheDefaultIconAndStillSaves) {
  UIModEditor& e = start(ObjectID::TomatoMan2);
  UIModEditor::ClearTexture(drawing());
  tap("bt_set_item_setting");
  EXPECT_EQ(e.itemIcon->customSprite(), e.spriteDefIcon);
  name("Blank");
  tap("bt_save");
  EXPECT_TRUE(toasted(UIModEditor::kSaveDone));
  auto back = ModFiles::fromJson(fileText(modFile("Blank")));
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->iconData.empty());
}

// Two rules meet here. A number outside the range is moved to the nearest limit, while text that
// is no number brings back the last accepted value. The accepted values must then reach the saved
// gun unchanged.
TEST_F(ModEditor, GunFieldsKeepTheirRangesAndTheirLastGoodNumber) {
  UIModEditor& e = start(ObjectID::Shotgun);
  tap("bt_set_properties");
  struct Case {
    engine::InputField* field;
    const char* typed;
    const char* shown;
  };
  // The order matters, because a case can rest on the one before it for the same field: "-" shows
  // 7 only because 7 was typed just before, and "-." shows 40 for the same reason. An emptied
  // bullet field is different: it goes to the minimum, 1, not to the earlier 12.
  const Case cases[] = {
      {e.inputFieldBulletPerShot.get(), "0", "1"}, {e.inputFieldBulletPerShot.get(), "20", "12"},
      {e.inputFieldBulletPerShot.get(), "", "1"},  {e.inputFieldBulletPerShot.get(), "7", "7"},
      {e.inputFieldBulletPerShot.get(), "-", "7"}, {e.inputFieldFirerate.get(), "0,01", "0.05"},
      {e.inputFieldFirerate.get(), "0.5", "0.5"},  {e.inputFieldFirerate.get(), ".", "0.5"},
      {e.inputFieldDamage.get(), "-3", "0"},       {e.inputFieldDamage.get(), "40", "40"},
      {e.inputFieldDamage.get(), "-.", "40"},
  };
  for (const Case& c : cases) {
    typeInto(*c.field, c.typed);
    EXPECT_EQ(c.field->text, c.shown) << c.typed;
  }
  name("Blaster");
  tap("bt_save");
  auto gun = ModFiles::fromJson(fileText(modFile("Blaster")));
  auto* g = dynamic_cast<DataMobShotGun*>(gun.get());
  ASSERT_TRUE(g);
  // These are the last good numbers from the table above: 7 bullets, 0.5 for the fire rate and 40
  // damage.
  EXPECT_EQ(g->maxBulletPerShot, 7);
  EXPECT_FLOAT_EQ(g->fireRate, 0.5f);
  EXPECT_FLOAT_EQ(g->damageBullet, 40);
}

// Follows one record through a first save, an overwrite and a failed overwrite. Its identity
// matters as much as its content: others may hold the same shared pointer, so overwriting with the
// same kind must update that object instead of putting a new one in the list.
TEST_F(ModEditor, SavingAddsOneMobAndOverwritingReplacesItInPlace) {
  UIModEditor& e = start(ObjectID::TomatoMan2);
  tap("bt_set_collider");
  name("Robo");
  tap("bt_save");
  ASSERT_EQ(records().size(), 1u);
  std::shared_ptr<DataMobFile> robo = records().front();
  EXPECT_TRUE(std::filesystem::exists(modFile("Robo")));
  EXPECT_TRUE(toasted(UIModEditor::kSaveDone));
  auto* saved = dynamic_cast<DataMobHuman*>(robo.get());
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->parts.size(), 1u);
  EXPECT_EQ(saved->parts[0].colliders.size(), 1u);  // the collider tab gave the head its first box

  // The same name again asks first; yes rewrites the same file and record.
  e.AddCollider(ColliderType::Circle, *e.selectedPart);
  // The first save already raised the same toast. Without forgetting it, the check after the
  // overwrite would pass even if the second save said nothing.
  forgetToasts();
  tap("bt_save");
  EXPECT_TRUE(showing("panelOverrideFile"));
  tap("bt_ok_override");
  EXPECT_EQ(records().size(), 1u);
  // Compares pointers, not contents. The raw pointer in saved also relies on this: robo keeps the
  // object alive, and the new collider count is visible through it only if the record was updated
  // in place.
  EXPECT_EQ(records().front(), robo);
  EXPECT_EQ(saved->parts[0].colliders.size(), 2u);
  EXPECT_TRUE(toasted(UIModEditor::kSaveDone));
  EXPECT_EQ(ModFiles::fromJson(fileText(modFile("Robo")))->itemName, "Robo");

  // A write that fails keeps both the file and the record as they were.
  const std::string before = fileText(modFile("Robo"));
  // Points the record at a path that is a folder with something in it, which a file can't be
  // written over. The save therefore fails on the disk, after the name and the overwrite question
  // have been passed.
  robo->sourceFile = data.path() / "not-a-file";
  std::filesystem::create_directories(robo->sourceFile / "inside");
  e.AddCollider(ColliderType::Capsule, *e.selectedPart);
  forgetToasts();
  tap("bt_save");
  tap("bt_ok_override");
  EXPECT_TRUE(toasted(UIModEditor::kSaveFailed));
  // The editor now holds three colliders but the record still has two: the record may take over
  // the editor's state only once the write has succeeded.
  EXPECT_EQ(saved->parts[0].colliders.size(), 2u);
  EXPECT_EQ(fileText(modFile("Robo")), before);
}

// A human record can't turn into a gun in place, since the two are different classes. The swap has
// to be announced as one delete and one add, so that listeners drop the old object and pick up the
// new one.
TEST_F(ModEditor, AGunSavedOverAHumanReplacesTheRecordWithOneOfItsKind) {
  start(ObjectID::TomatoMan2);
  name("Robo");
  tap("bt_save");
  // Holding the old record keeps it alive after it leaves the list, so the delete listener can
  // compare pointers against it.
  std::shared_ptr<DataMobFile> human = records().front();
  int deleted = 0, added = 0;
  auto& events = *hub().gameEvents;
  engine::Ref<engine::Node> owner = &scene.createNode("listener");
  // Subscribing after the first save keeps that save's own add event out of the counts.
  events.onDeleteMobFile.subscribe(owner,
                                   [&](const std::shared_ptr<DataMobFile>& r) { deleted += r == human; });
  events.onAddMobFile.subscribe(owner, [&](const std::shared_ptr<DataMobFile>&) { ++added; });
  tap("bt_back");
  tap("bt_create_new");
  tap("Shotgun");
  name("Robo");
  tap("bt_save");
  tap("bt_ok_override");
  ASSERT_EQ(records().size(), 1u);
  EXPECT_TRUE(records().front()->isShotgun());
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(added, 1);
  EXPECT_TRUE(ModFiles::fromJson(fileText(modFile("Robo")))->isShotgun());
}

// The typed name becomes part of a file path, so separators of both styles, the dot names, an
// empty name and control characters are refused before anything is written. Toasts are forgotten
// on each round so that one name's refusal can't stand in for the next.
TEST_F(ModEditor, NamesThatWouldLeaveTheModFolderAreRefused) {
  start(ObjectID::TomatoMan2);
  for (const char* bad : {"", ".", "..", "../Escaped", "a/b", "a\\b", "tab\there"}) {
    forgetToasts();
    name(bad);
    tap("bt_save");
    EXPECT_TRUE(toasted(UIModEditor::kBadName)) << bad;
  }
  EXPECT_TRUE(records().empty());
  // This is where "../Escaped" would land, one level above the mod folder.
  EXPECT_FALSE(std::filesystem::exists(data.path() / "Escaped.ragdollmob"));
}

// The overwrite question has to depend on the file on disk as well as on the records. This file
// has no record, so a check of the record list alone would find nothing to ask about.
TEST_F(ModEditor, ASaveNeverSilentlyReplacesAFileNoRecordNames) {
  std::filesystem::create_directories(GameConfig::PathSaveModFile);
  std::ofstream(modFile("Stray")) << "not a mod";
  start(ObjectID::TomatoMan2);
  name("Stray");
  tap("bt_save");
  EXPECT_TRUE(showing("panelOverrideFile"));
  tap("bt_cancel_override");
  EXPECT_EQ(fileText(modFile("Stray")), "not a mod");
  EXPECT_TRUE(records().empty());
}

TEST_F(ModEditor, PicturesThatDoNotDecodeChangeNothingAndLongOnesKeepAPixel) {
  UIModEditor& e = start(ObjectID::TomatoMan2);
  // A full copy of the picture, not a reference to the live drawing, so the comparison after the
  // failed load means something.
  const engine::Image drawn = drawing().image();
  const std::filesystem::path junk = data.path() / "junk.png", thin = data.path() / "thin.png";
  std::ofstream(junk) << "PNG? no";
  e.LoadPicture(junk, false);
  EXPECT_TRUE(toasted(UIModEditor::kBadPicture));
  EXPECT_EQ(drawing().image(), drawn);
  // Fitting 1000 to 64 scales the height of 5 to 0.32, which would round to nothing. Each side
  // must keep at least one pixel, hence 64 green pixels below.
  engine::Image(1000, 5, {10, 200, 30, 255}).savePng(thin);
  e.LoadPicture(thin, false);
  EXPECT_TRUE(e.panelResize->activeSelf());
  tap("bt_ok_resize");
  int green = 0;
  for (engine::Color32 c : drawing().image().pixels()) green += c == engine::Color32{10, 200, 30, 255};
  EXPECT_EQ(green, 64);  // 64 x 1, centred on the part's pivot
  // An icon of 300 x 300 becomes 256 x 256.
  const std::filesystem::path big = data.path() / "big.png";
  engine::Image(300, 300, {200, 10, 30, 255}).savePng(big);
  e.LoadPicture(big, true);
  tap("bt_ok_resize");
  EXPECT_TRUE(e.isReplacedIconItem);
  EXPECT_EQ(e.itemIcon->customSprite()->rect().width, 256);
}

// A picture longer one way than the other, picked through the file picker, fits its longer side to the
// limit and keeps its shape and its way round: a part's drawing centred on the part's pivot, an icon whole.
TEST_F(ModEditor, WideAndTallPicturesKeepTheirShapeAndTheirWayRound) {
  UIModEditor& e = start(ObjectID::TomatoMan2);
  const std::filesystem::path folder = data.path() / "import";
  std::filesystem::create_directories(folder);
  const engine::Color32 left{200, 30, 30, 255}, right{30, 30, 200, 255}, top{240, 240, 240, 255};
  // Left half red, right half blue, the top rows white: what comes out shows whether it was turned.
  auto picture = [&](const char* name, int w, int h) {
    engine::Image image(w, h);
    // Row 0 is the bottom, so the highest tenth is white and covers both halves. For 100 x 50 that
    // is the five rows from y = 45, enough to survive shrinking to 32 rows.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.setPixel(x, y, y >= h - h / 10 ? top : x < w / 2 ? left : right);
    image.savePng(folder / name);
  };
  struct Case {
    const char* file;
    int w, h;
    bool icon;
    engine::PixelRect expected;  // where the picture lands: in the 64 x 64 drawing, or the icon's size
  };
  // The longer side goes to the limit and the other follows: 100 x 50 becomes 64 x 32, and the 32
  // rows left over in the drawing split into 16 below and 16 above, giving y = 16. Icons get no
  // such margin, so 512 x 256 becomes a sprite of 256 x 128.
  const Case cases[] = {
      {"wide.png", 100, 50, false, {0, 16, 64, 32}},
      {"tall.png", 50, 100, false, {16, 0, 32, 64}},
      {"wide_icon.png", 512, 256, true, {0, 0, 256, 128}},
      {"tall_icon.png", 256, 512, true, {0, 0, 128, 256}},
  };
  for (const Case& c : cases) picture(c.file, c.w, c.h);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    tap(c.icon ? "bt_set_item_setting" : "bt_select_texture");
    tap(c.icon ? "bt_load_icon" : "bt_load_texture");
    tap(c.file);
    ASSERT_TRUE(e.panelResize->activeSelf()) << "larger than the limit: the player is asked";
    tap("bt_ok_resize");
    const engine::Image got = c.icon ? e.itemIcon->customSprite()->pixels() : drawing().image();
    // The bounds start inside out, so the first visible pixel sets all four. If nothing was drawn
    // the width comes out negative and can't match an expected rectangle.
    int x0 = got.width(), y0 = got.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < got.height(); ++y)
      for (int x = 0; x < got.width(); ++x)
        if (got.pixel(x, y).a > 0)
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    EXPECT_EQ((engine::PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1}), c.expected);
    const auto& r = c.expected;
    // Three corners are enough to pin the orientation: a mirrored picture swaps the first two, and
    // one turned upside down puts white at the bottom.
    EXPECT_EQ(got.pixel(r.x, r.y), left);
    EXPECT_EQ(got.pixel(r.x + r.width - 1, r.y), right);
    EXPECT_EQ(got.pixel(r.x, r.y + r.height - 1), top);
  }
}

TEST_F(ModEditor, TheLibraryEditsDeletesAndRemembersTheItemBarBox) {
  start(ObjectID::TomatoMan2);
  name("Robo");
  tap("bt_save");
  tap("bt_back");
  engine::Node* row = find("Robo");
  ASSERT_TRUE(row);
  // Unticking writes the choice into the file at once.
  click(PyxenFramework::findDescendant(*row, "bt_select"));
  EXPECT_TRUE(toasted("Disable item in game"));
  EXPECT_FALSE(ModFiles::fromJson(fileText(modFile("Robo")))->isUsing);
  // Edit opens the record as saved.
  click(PyxenFramework::findDescendant(*row, "bt_edit"));
  EXPECT_EQ(editor().inputFieldName->text, "Robo");
  tap("bt_back");
  // Delete takes the file this record came from, and only that one.
  std::ofstream(data.path() / "bystander.ragdollmob") << "{}";
  // The row is looked up afresh after the editor has been opened and closed, rather than reusing
  // the earlier pointer.
  click(PyxenFramework::findDescendant(*find("Robo"), "bt_delete"));
  tap("bt_ok");
  EXPECT_FALSE(std::filesystem::exists(modFile("Robo")));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "bystander.ragdollmob"));
  EXPECT_TRUE(records().empty());
  EXPECT_FALSE(find("Robo"));
}

// An import is checked in full before the editor opens. The three bad files fail in different
// ways: valid JSON without the needed fields, text that is no JSON, and a record whose only fault
// is a name that leads out of the folder.
TEST_F(ModEditor, ABadImportStaysInTheLibraryAndAGoodOneOpensTheEditor) {
  const std::filesystem::path folder = data.path() / "import";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "empty.ragdollmob") << "{}";
  std::ofstream(folder / "text.ragdollmob") << "hello";
  std::ofstream(folder / "named.ragdollmob") << R"({"idItem":27,"itemName":"../up"})";
  std::ofstream(folder / "picture.png") << "ignored";
  DataMobShotGun gun;
  gun.idItem = ObjectID::Shotgun;
  gun.itemName = "Imported";
  gun.damageBullet = 9;
  gun.fireRate = 0.3f;
  gun.maxBulletPerShot = 4;
  gun.colliders = {{ColliderType::Box, {}, 0.02f, 0, 0.4f, 0.1f, 0}};
  std::ofstream(folder / "good.ragdollmob") << ModFiles::toJson(gun);
  tap("bt_mod");
  tap("bt_load");
  EXPECT_FALSE(find("picture.png"));  // the picker lists mod files only
  for (const char* bad : {"empty.ragdollmob", "text.ragdollmob", "named.ragdollmob"}) {
    forgetToasts();
    tap(bad);
    EXPECT_TRUE(toasted(UIScreenMobData::kBadFile)) << bad;
    EXPECT_TRUE(showing("bt_create_new")) << bad;
    // The editor may not exist yet at this point, so a null pointer counts as closed just as an
    // inactive node does.
    EXPECT_FALSE(hub().uiMgr->uiModEditor && hub().uiMgr->uiModEditor->node().activeInHierarchy()) << bad;
    // A refused file closes the picker, so it is opened again for the next round. The last round
    // leaves it open for the good file.
    tap("bt_load");
  }
  tap("good.ragdollmob");
  UIModEditor& e = editor();
  EXPECT_EQ(e.inputFieldName->text, "Imported");
  EXPECT_EQ(e.inputFieldBulletPerShot->text, "4");
  EXPECT_EQ(e.dictPartLinked.front().second.dictVisualCollider.size(), 1u);
  EXPECT_TRUE(records().empty());  // it joins the library only when saved
}

TEST_F(ModEditor, EscapeDoesNotQuitWhileTheEditorHoldsUnsavedWork) {
  UIModEditor& e = start(ObjectID::TomatoMan2);
  // Waits past the home screen's own escape delay. Otherwise that delay could be what stops the
  // quit, and the test would say nothing about unsaved work.
  run(SceneMgr::kHomeEscapeDelay + 0.1f);
  EXPECT_FALSE(e.HoldsUnsavedWork());
  tap("bt_select_texture");
  tap("bt_edit");
  e.Drawtexture(pixelOnScreen(3, 3));
  EXPECT_TRUE(e.HoldsUnsavedWork());
  input.keyEvent("escape", true);
  frames(1);
  input.keyEvent("escape", false);
  frames(1);
  EXPECT_FALSE(application.quitRequested());
  name("Kept");
  tap("bt_save");
  EXPECT_FALSE(e.HoldsUnsavedWork());
}

// Changing a collider's kind builds a new shape, yet its row must stay where the player was
// looking. Row order and saved order may therefore differ: the circle shows in the first row and
// is saved last.
TEST_F(ModEditor, AColliderRowChangedToAnotherKindKeepsItsPlaceAndTheDrawingKeepsItsSize) {
  UIModEditor& e = start(ObjectID::Shotgun);
  tap("bt_set_collider");
  e.AddCollider(ColliderType::Box, *e.selectedPart);
  e.AddCollider(ColliderType::Box, *e.selectedPart);
  auto& linked = e.dictPartLinked.front().second;
  engine::Node& first = *linked.dictVisualCollider.front().first;
  e.OnDropDownColliderChange(first, static_cast<int>(ColliderType::Circle));
  const engine::Node& list = *linked.trContentPanelCollider;
  // One box came with opening the collider tab and two were added. Changing a kind must leave the
  // count at three.
  ASSERT_EQ(list.childCount(), 3u);
  EXPECT_TRUE(PyxenFramework::TransformExtension::FindTransformRecursive(list.child(0), "inputFieldRadius"));
  EXPECT_EQ(
      PyxenFramework::findDescendant(list.child(0), "inputFieldRadius").require<engine::InputField>().text,
      "0.05");
  tap("bt_select_texture");
  e.sliderScaleTexture->setValue(1.85f);
  EXPECT_FLOAT_EQ(linked.goDrawTexture->localScale().x, 1.85f);
  name("Wide");
  tap("bt_save");
  auto* gun = dynamic_cast<DataMobShotGun*>(records().back().get());
  ASSERT_TRUE(gun);
  EXPECT_FLOAT_EQ(gun->scaleTexture, 1.85f);
  ASSERT_EQ(gun->colliders.size(), 3u);
  EXPECT_EQ(gun->colliders.back().type, ColliderType::Circle);  // the newest shape is saved last
}

namespace {
/// A launch whose mod folder holds files that are no mod records: one cut short, one of noise.
class ModLibraryWithDamagedFiles : public ModEditor {
 protected:
  // The damaged files have to be on disk before launchToHome, because the launch is what reads the
  // mod folder.
  void SetUp() override {
    HudTest::SetUp();
    const std::filesystem::path folder = data / "ModFiles";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "cut.ragdollmob") << R"({"idItem":11,"itemName":"Cut",)";
    std::ofstream(folder / "noise.ragdollmob") << "\x89PNG\r\n\x1a\n\x00\x01";
    launchToHome();
  }
};
}  // namespace

TEST_F(ModLibraryWithDamagedFiles, TheLibrarySaysOnceThatFilesAreDamagedAndNothingWritesOverThem) {
  // Both contents are taken before the library opens, so a rewrite at any later step shows up in
  // the final comparison.
  const std::string cut = fileText(modFile("cut")), noise = fileText(modFile("noise"));
  tap("bt_mod");
  EXPECT_TRUE(toasted("2 mod files are damaged, left as they are"));
  EXPECT_TRUE(records().empty());
  tap("bt_back");
  forgetToasts();
  tap("bt_mod");
  EXPECT_FALSE(toasted("2 mod files are damaged, left as they are"));
  // Work in the library and the editor goes on beside them and writes only its own files.
  tap("bt_create_new");
  tap(engine::enumName(ObjectID::TomatoMan2));
  frames(2);
  name("Robo");
  tap("bt_save");
  tap("bt_back");
  // Ticking the box rewrites a mod file straight away, so it is one more write that must touch
  // Robo's file and leave the damaged ones alone.
  click(PyxenFramework::findDescendant(*find("Robo"), "bt_select"));
  EXPECT_EQ(fileText(modFile("cut")), cut);
  EXPECT_EQ(fileText(modFile("noise")), noise);
  // A single damaged file is named in the message, while several are only counted, as in the toast
  // above.
  EXPECT_EQ(UIScreenMobData::UnreadFilesMessage({modFile("cut")}),
            "Mod file cut.ragdollmob is damaged, left as it is");
}
