#include <gtest/gtest.h>

#include "framework/catalogue/csv_serializer.h"
#include "framework/catalogue/data_records.h"

using namespace PyxenFramework;
using Rows = std::vector<CSVSerializer::Row>;

TEST(CsvGrammar, Table) {
  struct Case {
    const char* text;
    Rows want;
  } cases[] = {
      {"a,b,\"c,d\"\n1,,\"x\"\"y\"", {{"a", "b", "c,d"}, {"1", "", "x\"y"}}},
      {"a,b,\n", {{"a", "b"}}},                        // a trailing separator drops the empty cell
      {"a\n\nb", {{"a"}, {"b"}}},                      // an empty line adds nothing
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},    // CRLF ends a line once
      {"\"l1\\nl2\",\"q\\\"\"", {{"l1\nl2", "q\""}}},  // escapes inside quotes
      {"a\\nb,c\\\"d", {{"a\\nb", "c\\d"}}},           // none outside: the backslash stays, the quote opens
      {"x\"yz\"w,v", {{"xyz", "w", "v"}}},             // a quote opens anywhere; text after it is a cell
      {"\"multi\nline\",z", {{"multi\nline", "z"}}},   // real line breaks inside quotes stay
      {"", {}},
  };
  for (auto& c : cases) EXPECT_EQ(CSVSerializer::ParseCSV(c.text), c.want) << c.text;
}

TEST(CsvRecords, ConversionsAndHeaders) {
  auto rows = CSVSerializer::Deserialize<DataItem>(
      "id,Name,MASS,GroupType,groupType,damage,isHideItem,timeUnlock,para1\n"
      "Pistol,Gun,1.5,Living,FireArm, -2.5e1 , true ,60,\"0.3,2\"\n"
      "9\n",
      "dataItems");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, ObjectID::Pistol);
  EXPECT_EQ(rows[0].name, "Gun");                           // Name fills name through its normal form
  EXPECT_FLOAT_EQ(rows[0].mass, 1.5f);                      // so does MASS
  EXPECT_EQ(rows[0].groupType, CategoryItemType::FireArm);  // GroupType does not fill groupType
  EXPECT_FLOAT_EQ(rows[0].damage, -25);
  EXPECT_TRUE(rows[0].isHideItem);
  EXPECT_EQ(rows[0].timeUnlock, 60);
  EXPECT_EQ(rows[0].para1, "0.3,2");
  EXPECT_EQ(rows[1].id, ObjectID::Pistol);  // a number names a member; a short row keeps defaults
  EXPECT_EQ(rows[1].mass, 0);
  EXPECT_TRUE(CSVSerializer::Deserialize<DataItem>("id,name\n").empty());
}

TEST(CsvRecords, BadCellsNameTableLineAndColumn) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"id,timeUnlock\nKnife,3.5", "dataItems: line 2, column timeUnlock"},
      {"id,mass\nKnife,1\nKnife,heavy", "dataItems: line 3, column mass"},
      {"id\nknife", "dataItems: line 2, column id"},  // member names keep their letter case
      {"id,isHideItem\nKnife,yes", "column isHideItem"},
      {"id,id\nKnife,Axe", "named twice"},
      {"", "no header row"},
  };
  for (auto& c : cases) {
    try {
      CSVSerializer::Deserialize<DataItem>(c.text, "dataItems");
      ADD_FAILURE() << "read: " << c.text;
    } catch (const engine::Fault& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}
