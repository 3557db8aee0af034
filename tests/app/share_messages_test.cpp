#include "app/share_messages.h"

#include <gtest/gtest.h>

#include <set>

using namespace lumora;

// Every import fault has a sentence of its own, so the player can tell which
// file to fix; a file that is not a build keeps the familiar sentence.
TEST(ShareMessages, EachImportFaultIsToldApart) {
  const std::vector<std::pair<ImportFault, std::string>> cases = {
      {ImportFault::Missing, "There is no file at that path. The current run is unchanged."},
      {ImportFault::Folder, "That is a folder. Choose a .lumorabuild file inside it."},
      {ImportFault::NotABuild, "That file is not a valid Lumora build. The current run is unchanged."},
      {ImportFault::TooLarge, "That file is too large to be a Lumora build."},
      {ImportFault::Denied, "That file cannot be read: permission denied."},
      {ImportFault::Unreadable, "That file could not be read. The current run is unchanged."},
  };
  std::set<std::string> seen;
  for (const auto& [fault, text] : cases) {
    EXPECT_EQ(importFailureText(fault), text);
    seen.insert(importFailureText(fault));
  }
  EXPECT_EQ(seen.size(), cases.size());
}

// A failed export names its reason, and says the old file is safe only where
// there was one.
TEST(ShareMessages, ExportFailuresGiveTheReason) {
  const std::vector<std::pair<std::errc, std::string>> reasons = {
      {std::errc::no_space_on_device, "the disk is full"},
      {std::errc::permission_denied, "permission denied"},
      {std::errc::operation_not_permitted, "permission denied"},
      {std::errc::read_only_file_system, "the disk is read-only"},
      {std::errc::no_such_file_or_directory, "that folder does not exist"},
      {std::errc::is_a_directory, "that is a folder"},
  };
  for (const auto& [code, reason] : reasons) EXPECT_EQ(writeFailureReason(std::make_error_code(code)), reason);
  // Anything else in the system's words, fitted into the sentence.
  const std::string other = writeFailureReason(std::make_error_code(std::errc::io_error));
  ASSERT_FALSE(other.empty());
  EXPECT_TRUE(std::islower(static_cast<unsigned char>(other[0]))) << other;
  EXPECT_NE(other.back(), '.');

  EXPECT_EQ(exportResultText({}, true), "Build exported. Share the file yourself.");
  EXPECT_EQ(exportResultText(std::make_error_code(std::errc::no_space_on_device), true),
            "Export failed: the disk is full. The old file is unchanged.");
  EXPECT_EQ(exportResultText(std::make_error_code(std::errc::no_such_file_or_directory), false),
            "Export failed: that folder does not exist.");
}
