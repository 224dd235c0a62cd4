/*
 * Writes events and ad revenue through the local services into a temporary folder, then parses the
 * files back line by line. The second test keeps logging past a small size cap to see how records
 * are split between the current file and the previous one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/local_analytics.h"
#include "support/temp_folder.h"

using namespace engine;
using testing_support::LogRecorder;
using testing_support::TempFolder;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {
// Each line must be a complete JSON value by itself; a torn line makes the parser throw and fails
// the test.
std::vector<Json> readLines(const fs::path& file) {
  std::vector<Json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}
}  // namespace

TEST(Analytics, EventsAreLinesWithTypedParametersInOrder) {
  TempFolder tmp;
  LocalAnalytics analytics(tmp.path());
  analytics.logEvent("FlipItemInMenu");
  analytics.logEvent("ad_impression", {{"ad_platform", "local"}, {"value", 0.25}, {"currency", "USD"}});
  LocalAttribution attribution(tmp.path());
  attribution.trackAdRevenue({"local", 0.25, "USD", "house", "unit-1", "General"});

  auto events = readLines(tmp / "analytics.jsonl");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "FlipItemInMenu");
  EXPECT_TRUE(events[0]["parameters"].empty());
  // Comparing the dumped text also checks the order of the parameters and that 0.25 stayed a
  // number.
  EXPECT_EQ(events[1]["parameters"].dump(), R"({"ad_platform":"local","value":0.25,"currency":"USD"})");
  EXPECT_TRUE(events[1]["time"].is_string());
  auto revenue = readLines(tmp / "attribution.jsonl");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0]["adRevenue"]["revenue"], 0.25);
  EXPECT_EQ(revenue[0]["adRevenue"]["unit"], "unit-1");
}

TEST(Analytics, FileStaysUnderItsCapAndKeepsTheNewest) {
  TempFolder tmp;
  constexpr uintmax_t kCap = 400;
  LocalAnalytics analytics(tmp.path(), kCap);
  for (int i = 0; i < 100; ++i) analytics.logEvent("ClickItem", {{"n", std::to_string(i)}});
  const fs::path current = analytics.log().file(), previous = analytics.log().previousFile();
  EXPECT_LE(fs::file_size(current), kCap);
  EXPECT_LE(fs::file_size(previous), kCap);
  // The previous file holds the older records, so it is read first.
  std::vector<Json> kept = readLines(previous);
  for (auto& line : readLines(current)) kept.push_back(line);
  // Keeps the loop below from passing on too few records. With 8 kept, for example, they must run
  // from 92 to 99.
  ASSERT_GE(kept.size(), 4u);
  for (size_t i = 0; i < kept.size(); ++i)  // the newest records, none lost between the two files
    EXPECT_EQ(kept[i]["parameters"]["n"], std::to_string(100 - kept.size() + i));

  LogRecorder log;
  // The text alone fills the cap, so this record could not fit even in an empty file.
  analytics.logEvent("huge", {{"text", std::string(kCap, 'x')}});
  EXPECT_TRUE(log.contains("larger than the cap"));
  EXPECT_LE(fs::file_size(current), kCap);
}
