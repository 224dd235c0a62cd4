// The duel's foundation: its CSV reader on the edge cases of its grammar, the shipped tables and templates
// the data holder and the registry read, and the duel's own pool.
#include <gtest/gtest.h>

#include "engine/motion/tween.h"
#include "minigames/duel/duel_fixture.h"
#include "minigames/duel/duel_props.h"
#include "minigames/duel/duelist_prefabs.h"
#include "minigames/duel/read_csv.h"

namespace duel_test {
namespace {

/// A record with the fields the edge cases need: one named in lower case only, one in camel case.
struct Probe {
  DLWeaponID id = DLWeaponID::SwordExcalibusDL;
  std::string name;
  float skilldame = 0;
  float skillDame = 0;
  static const std::vector<PyxenFramework::CsvField<Probe>>& csvFields() {
    static const std::vector<PyxenFramework::CsvField<Probe>> fields = {
        PyxenFramework::csvField("id", &Probe::id),
        PyxenFramework::csvField("name", &Probe::name),
        PyxenFramework::csvField("skilldame", &Probe::skilldame),
        PyxenFramework::csvField("skillDame", &Probe::skillDame),
    };
    return fields;
  }
};

TEST(DuelCsv, HeadersMatchByExactNameOrByTheirNormalFormForLowerCaseFields) {
  struct Case {
    const char* text;
    float skilldame, skillDame;
    DLWeaponID id;
  };
  const Case cases[] = {
      {"Skill Dame,ID\n4,ShurikenDL\n", 4, 0, DLWeaponID::ShurikenDL},  // normalised: fills skilldame only
      {"skillDame,id\n5,2\n", 5, 5, DLWeaponID::SwordKatanaDL},  // exact, and normalised; an enum by number
      {"ID,skilldame,skillDame\nThunderHammerDL,1.5,2.5\n", 1.5f, 2.5f, DLWeaponID::ThunderHammerDL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto rows = Jungle::Rumble::ReadCSV::Deserialize<Probe>(c.text);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].skilldame, c.skilldame);
    EXPECT_EQ(rows[0].skillDame, c.skillDame);
    EXPECT_EQ(rows[0].id, c.id);
  }
}

TEST(DuelCsv, QuotesSeparatorsAndShortRowsKeepTheirCells) {
  using Jungle::Rumble::ReadCSV;
  struct Case {
    const char* text;
    std::vector<std::vector<std::string>> rows;
  };
  const Case cases[] = {
      {"a,\"b,c\",d\n", {{"a", "b,c", "d"}}},                        // a quoted separator
      {"\"two\nlines\",x\r\n", {{"two\nlines", "x"}}},               // a quoted line break; CR LF ends once
      {"\"say \"\"hi\"\"\",\"a\\nb\"\n", {{"say \"hi\"", "a\nb"}}},  // doubled quotes, an escaped line feed
      {"a,,b\n", {{"a", "", "b"}}},                                  // an empty cell between two separators
      {"a,b,\n\n\nc\n", {{"a", "b"}, {"c"}}},                        // a trailing separator, empty lines
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadCSV::ParseCSV(c.text), c.rows);
  }
  // A row shorter than the header leaves its missing fields at their defaults.
  const auto rows = ReadCSV::Deserialize<Probe>("id,name,skillDame\nShurikenDL\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, DLWeaponID::ShurikenDL);
  EXPECT_EQ(rows[0].name, "");
  EXPECT_EQ(rows[0].skillDame, 0);
  // A missing table reads as empty text and gives no records.
  EXPECT_EQ(ReadCSV::LoadTextFile("DuelistCSV/NoSuchTable"), "");
  EXPECT_TRUE(ReadCSV::Deserialize<Probe>(ReadCSV::LoadTextFile("DuelistCSV/NoSuchTable")).empty());
}

TEST_F(DuelTest, TheShippedTablesAndTemplatesCoverEveryWeaponBulletAndRegistryKey) {
  const DuelistWeaponData& data = *DuelistWeaponData::instance;
  for (DLWeaponID id : engine::enumValues<DLWeaponID>()) {
    SCOPED_TRACE(engine::enumName(id));
    ASSERT_TRUE(data.dictDataWeapons.count(id));
    EXPECT_FALSE(data.dictDataWeapons.at(id).name.empty());
    ASSERT_TRUE(data.dictPrefabsWeapon.count(id));
    // Each template is the weapon of its name.
    engine::Node& w = templates.instantiate(*data.dictPrefabsWeapon.at(id), {});
    EXPECT_EQ(w.require<WeaponBase>().ID, id);
    w.destroy();
  }
  // The folder's other template (the registry's sword) is not taken for a weapon of its own.
  EXPECT_EQ(data.dictPrefabsWeapon.size(), engine::enumValues<DLWeaponID>().size());
  for (DLBulletID id : engine::enumValues<DLBulletID>()) {
    SCOPED_TRACE(engine::enumName(id));
    ASSERT_TRUE(data.dictDataBullets.count(id));
    EXPECT_GT(data.dictDataBullets.at(id).speed, 0);
    EXPECT_GT(data.dictDataBullets.at(id).lifeTime, 0);
  }
  const DuelistPrefabs& registry = *DuelistPrefabs::instance;
  EXPECT_EQ(registry.dictPrefabsPool.size(), DuelistPrefabs::prefabsPath().size());
  for (const auto& [key, prefab] : registry.dictPrefabsPool) {
    SCOPED_TRACE(key.text());
    EXPECT_NE(prefab, nullptr);
  }
  // hitBody and excadibus are both member 0 of their enumerations and still two keys.
  EXPECT_NE(&registry.GetPrefabs(EffectName::hitBody), &registry.GetPrefabs(WeaponName::excadibus));
}

TEST_F(DuelTest, ThePoolHandsBackWhatWasReturnedSkipsWhatWasDestroyedAndDestroysStrangers) {
  const engine::Template& puff = DuelistPrefabs::instance->GetPrefabs(EffectName::brickBreak);
  engine::Node& a = DuelistPool::Spawn(puff, {1, 2}, 0);
  engine::Node& b = DuelistPool::Spawn(puff, {0, 0}, 0);
  EXPECT_EQ(a.name(), "brickBreak (1)");
  EXPECT_EQ(b.name(), "brickBreak (2)");
  EXPECT_TRUE(DuelistPool::GetLastActiveobj(puff) == &b);
  DuelistPool::Despawn(&a);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(DuelistPool::GetLastActiveobj(puff));
  EXPECT_EQ(&DuelistPool::Spawn(puff, {3, 0}, 0), &a);  // the one returned is the next handed out
  EXPECT_NEAR(a.position().x, 3, 1e-5);
  DuelistPool::Despawn(&a);
  DuelistPool::Despawn(&b);
  b.destroy();  // destroyed while pooled: skipped
  run(kStep);
  EXPECT_EQ(&DuelistPool::Spawn(puff, {}, 0), &a);
  EXPECT_EQ(DuelistPool::Spawn(puff, {}, 0).name(), "brickBreak (3)");
  // The duel's pool is its own: the sandbox's knows nothing of this template.
  EXPECT_FALSE(PyxenFramework::SimplePool::GetLastActiveobj(puff));
  // A node no pool made is destroyed.
  engine::Node& stranger = scene.createNode("stranger");
  DuelistPool::Despawn(&stranger);
  EXPECT_TRUE(stranger.destroying());
  // Under a parent, keeping the world pose.
  engine::Node& parent = scene.createNode("parent");
  parent.setPosition({5, 5});
  engine::Node& child = DuelistPool::Spawn(puff, parent);
  EXPECT_EQ(child.parent(), &parent);
  EXPECT_NEAR(child.position().x, 0, 1e-5);
}

TEST_F(DuelTest, TheDummyShakesShowsTheHitAndNeverDies) {
  engine::Node& dummy = templates.instantiate("Duelist/TrainingDummy", nullptr, {0, 0}, 0);
  auto& doll = dummy.require<Doll>();
  const engine::Template& hit = DuelistPrefabs::instance->GetPrefabs(EffectName::hitBody);
  doll.IDame(50, {0, 0.6f});
  EXPECT_TRUE(scene.tweens().isTweening(doll.axis.get()));
  EXPECT_TRUE(DuelistPool::GetLastActiveobj(hit));
  run(0.2f);
  doll.IDame(50, {0, 0.6f});  // still shaking: no second shake, the hit still shows
  run(0.5f);
  EXPECT_FALSE(scene.tweens().isTweening(doll.axis.get()));
  EXPECT_NEAR(doll.axis->localScale().x, 1, 1e-4);  // back to its size
}

}  // namespace
}  // namespace duel_test
