// Decoding user.DOSATTRIB values in Samba's text and binary layouts.
#include "dosattrib.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out += char(b);
  return out;
}

TEST(DecodeDosAttrib, ReadsTheTextForm) {
  EXPECT_EQ(DecodeDosAttrib("0x20"), 0x20);
  EXPECT_EQ(DecodeDosAttrib(std::string("0x22\0", 5)), 0x22);
  EXPECT_EQ(DecodeDosAttrib("0X7"), 0x07);
  EXPECT_EQ(DecodeDosAttrib("0x1A"), 0x1A);
  EXPECT_EQ(DecodeDosAttrib("0x"), std::nullopt);
  EXPECT_EQ(DecodeDosAttrib("20"), std::nullopt);
  EXPECT_EQ(DecodeDosAttrib("0x2g"), std::nullopt);
  EXPECT_EQ(DecodeDosAttrib(""), std::nullopt);
}

TEST(DecodeDosAttrib, ReadsVersion3WithItsHexString) {
  // "0x20\0", pad, version 3, switch 3, pad, valid_flags 0x11, attrib 0x23, then sizes.
  const std::string value = Bytes({'0', 'x', '2', '0', 0, 0, 3, 0, 3, 0, 0, 0, 0x11, 0, 0, 0, 0x23, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(DecodeDosAttrib(value), 0x23);
}

TEST(DecodeDosAttrib, ReadsVersions4And5WithAnEmptyHexString) {
  // "\0", pad, version, switch, pad, valid_flags, attrib, then times.
  const std::string v4 = Bytes({0, 0, 4, 0, 4, 0, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
  const std::string v5 = Bytes({0, 0, 5, 0, 5, 0, 0, 0, 0x11, 0, 0, 0, 0x21, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(DecodeDosAttrib(v4), 0x02);
  EXPECT_EQ(DecodeDosAttrib(v5), 0x21);
}

TEST(DecodeDosAttrib, FallsBackToTheHexStringWhenTheRecordDoesNotCount) {
  // valid_flags without the attribute bit: the record's attrib is not to be used.
  const std::string value = Bytes({'0', 'x', '1', 0, 5, 0, 5, 0, 0x10, 0, 0, 0, 0x20, 0, 0, 0});
  EXPECT_EQ(DecodeDosAttrib(value), 0x01);
  // Cut short, and an unknown version with no hex string.
  EXPECT_EQ(DecodeDosAttrib(Bytes({0, 0, 5, 0, 5, 0, 0, 0, 0x11})), std::nullopt);
  EXPECT_EQ(DecodeDosAttrib(Bytes({0, 0, 9, 0, 9, 0, 0, 0, 0x11, 0, 0, 0, 0x20, 0, 0, 0})), std::nullopt);
  // A switch that disagrees with the version is not Samba's layout.
  EXPECT_EQ(DecodeDosAttrib(Bytes({0, 0, 5, 0, 4, 0, 0, 0, 0x11, 0, 0, 0, 0x20, 0, 0, 0})), std::nullopt);
}

TEST(EncodeDosAttrib, WritesTheTextFormThatDecodesBack) {
  EXPECT_EQ(EncodeDosAttrib(0x21), std::string("0x21\0", 5));
  for (int attribute : {0x00, 0x01, 0x20, 0x27}) EXPECT_EQ(DecodeDosAttrib(EncodeDosAttrib(attribute)), attribute);
}

}  // namespace
}  // namespace dos
