/*
 * Writes mod records to JSON, reads them back and compares the texts, then feeds the reader
 * damaged input. Two outcomes are kept apart: a bad value inside a usable record is clamped or
 * dropped, while a bad id, a bad name or broken JSON refuses the whole record. The same name rule
 * guards the file path built for a record. The folder test runs real files through the same reader
 * and expects only the good ones back.
 */
#include "framework/mods/mod_records.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/graphics/image.h"

using namespace Bramwick;

namespace {
// A square of one colour, encoded as a real PNG so that it passes the decoding check on read. The
// side is a parameter because the size limits are tested with it.
std::vector<uint8_t> png(int side) { return engine::Image(side, side, {200, 40, 40, 255}).encodePng(); }

// Every value here lies within the reader's limits. One outside them would be clamped on reading
// and break the byte-for-byte comparison.
std::unique_ptr<DataMobShotGun> sampleGun() {
  auto g = std::make_unique<DataMobShotGun>();
  g->idItem = ObjectID::Shotgun;
  g->itemName = "Boomstick";
  g->iconData = png(32);
  g->textureData = png(64);
  g->category = CategoryItemType::FireArm;
  g->scaleTexture = 0.75f;
  g->colliders = {{ColliderType::Box, {1, 0, 0, 1}, 0.1f, 0, 0.5f, 0.12f, 0}};
  g->damageBullet = 12.5f;
  g->fireRate = 0.4f;
  g->maxBulletPerShot = 6;
  g->isMuzzleFlash = true;
  g->bulletPos = {0.3f, 0.02f};
  return g;
}

// Owns its folder, which is deleted with all its files when the object goes out of scope.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("tb-mods-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  // The stream is a temporary, so the file is closed and complete when the statement ends.
  void write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
};
}  // namespace

TEST(ModFiles, WrittenInFieldOrderAndReadBackByteForByte) {
  auto gun = sampleGun();
  std::string text = ModFiles::toJson(*gun);
  // A result of 0 from rfind with position 0 means that the text begins with this piece. The four
  // numbers are the first bytes of the PNG signature.
  EXPECT_EQ(text.rfind(R"({"idItem":11,"itemName":"Boomstick","iconData":[137,80,78,71,)", 0), 0u);
  EXPECT_NE(text.find(R"(],"category":2,"isCanBurn":false,"isUsing":true,)"), std::string::npos);
  EXPECT_NE(text.find(R"("isReplacedIcon":false,"scaleTexture":)"), std::string::npos);
  // This holds for the sample because none of its texts contains a space.
  EXPECT_EQ(text.find(' '), std::string::npos);
  auto back = ModFiles::fromJson(text);
  ASSERT_TRUE(back && back->isShotgun());
  // Comparing the texts covers every written member at once; one lost on reading would come back
  // with its default and change the text.
  EXPECT_EQ(ModFiles::toJson(*back), text);

  DataMobHuman human;
  human.idItem = ObjectID::MetalMan;
  human.itemName = "Tin";
  human.parts.push_back({BodyType::Hand, true, 1.2f, png(64), {0.5f, 0.5f}, {}});
  std::string htext = ModFiles::toJson(human);
  EXPECT_NE(htext.find(R"("parts":[{"bodyType":5,"isFront":true,"scaleTexture":)"), std::string::npos);
  EXPECT_EQ(ModFiles::toJson(*ModFiles::fromJson(htext)), htext);
}

TEST(ModFiles, HostileContentIsValidatedOnRead) {
  auto g = ModFiles::fromJson(
      R"({"idItem":11,"itemName":"x","category":6,"scaleTexture":40,"fireRate":-3,"maxBulletPerShot":99,)"
      R"("damageBullet":-5,"textureData":[1,999],"colliders":[{"type":7,"para3":1,"para4":1},)"
      R"({"type":0,"para3":0,"para4":1},{"type":1,"para3":0.2},{"type":2,"para1":1e39,"para3":1,"para4":1}]})");
  ASSERT_TRUE(g);
  auto& gun = dynamic_cast<DataMobShotGun&>(*g);
  EXPECT_EQ(gun.category, CategoryItemType::Living);  // Tool is not offered by the editor
  // Numbers out of range are moved to the nearest limit: a scale of 40 becomes 1.85, a fire rate
  // of -3 becomes 0.05, 99 bullets become 12 and a damage of -5 becomes 0.
  EXPECT_FLOAT_EQ(gun.scaleTexture, 1.85f);
  EXPECT_FLOAT_EQ(gun.fireRate, 0.05f);
  EXPECT_EQ(gun.maxBulletPerShot, 12);
  EXPECT_FLOAT_EQ(gun.damageBullet, 0);
  // 999 does not fit in a byte, so the texture is dropped whole while the record stays.
  EXPECT_TRUE(gun.textureData.empty());
  // Of the others, type 7 is unknown, the box has a para3 of 0, and 1e39 is beyond the largest
  // float, about 3.4e38.
  ASSERT_EQ(gun.colliders.size(), 1u);  // only the circle is a shape the game can build
  EXPECT_EQ(gun.colliders[0].type, ColliderType::Circle);

  // Images that do not decode, or are larger than the editor makes them, are treated as absent.
  auto withImages = [](const std::vector<uint8_t>& icon, const std::vector<uint8_t>& texture) {
    DataMobShotGun g;
    g.idItem = ObjectID::Shotgun;
    g.itemName = "img";
    g.iconData = icon;
    g.textureData = texture;
    return ModFiles::fromJson(ModFiles::toJson(g));
  };
  // 256 for the icon and 64 for the texture are the largest sides accepted; one pixel more, below,
  // empties the image.
  auto ok = withImages(png(256), png(64));
  EXPECT_FALSE(ok->iconData.empty());
  EXPECT_FALSE(dynamic_cast<DataMobShotGun&>(*ok).textureData.empty());
  auto big = withImages(png(257), png(65));
  EXPECT_TRUE(big->iconData.empty());
  EXPECT_TRUE(dynamic_cast<DataMobShotGun&>(*big).textureData.empty());
  auto broken = withImages({137, 80, 78, 71, 1, 2, 3}, {0xff, 0xd8, 0xff});
  EXPECT_TRUE(broken->iconData.empty());

  auto h = ModFiles::fromJson(R"({"idItem":27,"itemName":"t","parts":[{"bodyType":42},{"bodyType":3}]})");
  ASSERT_TRUE(h);
  EXPECT_EQ(dynamic_cast<DataMobHuman&>(*h).parts.size(), 1u);  // the unknown limb is dropped
  EXPECT_TRUE(h->isUsing);                                      // a missing member keeps its default

  // Each of these yields no record at all: an id that is not accepted, a name that is a path,
  // empty or holds a line break, JSON that is not an object, text that is not JSON, and an id
  // given as a string.
  for (const char* bad : {R"({"idItem":5,"itemName":"a"})", R"({"idItem":11,"itemName":"../evil"})",
                          R"({"idItem":11,"itemName":""})", R"({"idItem":11,"itemName":"a\nb"})", "[1,2]",
                          "not json", R"({"idItem":"11","itemName":"a"})"})
    EXPECT_FALSE(ModFiles::fromJson(bad)) << bad;
}

TEST(ModFiles, NamesThatWouldFormAPathAreRefused) {
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "tab\there", "\x7f"}) {
    EXPECT_FALSE(ModFiles::isValidItemName(bad)) << bad;
    // fileFor checks the name itself, so a caller gets no path for a refused one.
    EXPECT_FALSE(ModFiles::fileFor("/mods", bad));
  }
  EXPECT_EQ(ModFiles::fileFor("/mods", "My gun")->filename(), "My gun.ragdollmob");
}

TEST(ModFiles, FolderLoadSkipsBadFilesAndChangesNothing) {
  // The bad files below would fill the test's output with log lines, so they are swallowed. The
  // former sink is put back before the first assertion, which could leave the test early.
  auto old = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
  TempDir dir;
  dir.write("gun.ragdollmob", ModFiles::toJson(*sampleGun()));
  dir.write("human.txt", R"({"idItem":28,"itemName":"Doll"})");  // any extension is read
  dir.write("other.ragdollmob", R"({"idItem":5,"itemName":"Knife"})");
  dir.write("broken.ragdollmob", "{\"idItem\":11,");
  auto records = ModFiles::loadFolder(dir.path);
  engine::Log::setSink(old);
  ASSERT_EQ(records.size(), 2u);
  for (auto& r : records) EXPECT_EQ(r->sourceFile.parent_path(), dir.path);
  EXPECT_TRUE(std::filesystem::exists(dir.path / "broken.ragdollmob"));
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(ModFiles::loadFolder(dir.path / "missing").empty());
}
