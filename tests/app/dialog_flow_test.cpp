// The one writer of the modal state: what opening and closing each dialog resets.
#include <gtest/gtest.h>

#include "app/app.h"
#include "screens/dialog_frame.h"

using namespace lumora;

// Before each transition the setup fields get EchoTable and Performer, which the staged run does
// not have, so finding RelicDraft and Planner afterwards means openDialog copied them from the
// run.
TEST(DialogFlow, SetupChoicesComeFromTheRunWhenEnteredFromOutside) {
  App app(true);
  app.stage([](Game& g) {
    g.mode = RunMode::RelicDraft;
    g.starter = Starter::Planner;
  });

  // From the table or the menu: the running game's choices.
  for (DialogKind from : {DialogKind::None, DialogKind::Menu}) {
    for (DialogKind to : {DialogKind::RunSetup, DialogKind::NewRun}) {
      app.openDialog(from);
      app.setupMode = RunMode::EchoTable;
      app.setupStarter = Starter::Performer;
      app.openDialog(to);
      EXPECT_EQ(app.dialog(), to);
      EXPECT_EQ(app.setupMode, RunMode::RelicDraft) << static_cast<int>(from) << " -> " << static_cast<int>(to);
      EXPECT_EQ(app.setupStarter, Starter::Planner) << static_cast<int>(from) << " -> " << static_cast<int>(to);
    }
  }

  // "Start this run" moves to the confirmation keeping what was chosen.
  app.openDialog(DialogKind::RunSetup);
  // The run still holds RelicDraft, so if NewRun copied from the run here as it does from the
  // table or the menu, the player's pick would be lost.
  app.setupMode = RunMode::EchoTable;
  app.openDialog(DialogKind::NewRun);
  EXPECT_EQ(app.setupMode, RunMode::EchoTable);
}

TEST(DialogFlow, StoryOpensAtTheCurrentAnteAndRelicInspectionEndsWithTheDialog) {
  App app(true);
  app.stage([](Game& g) { g.ante = 3; });
  // Starting from 0 shows that opening the story sets the chapter: ante 3 gives index 2, one less
  // than the ante.
  app.storyChapter = 0;
  app.openDialog(DialogKind::ClubStory);
  EXPECT_EQ(app.storyChapter, 2);

  app.inspectRelic(1);
  EXPECT_EQ(app.inspectedSlot(), 1);
  app.closeDialog();
  EXPECT_EQ(app.dialog(), DialogKind::None);
  EXPECT_EQ(app.inspectedSlot(), -1);

  app.inspectRelic(1);
  app.openDialog(DialogKind::Menu);
  EXPECT_EQ(app.inspectedSlot(), -1);
}

TEST(DialogFrame, ContentBoxIsThePanelLessItsPadding) {
  // The padding is 28 on each side: x is 140 + 28 = 168, and the width loses it twice, 1000 - 56 =
  // 944.
  const Rectangle box = dialogContentBox(Rectangle{140, 75, 1000, 650});
  EXPECT_FLOAT_EQ(box.x, 168.0f);
  EXPECT_FLOAT_EQ(box.y, 103.0f);
  EXPECT_FLOAT_EQ(box.width, 944.0f);
  EXPECT_FLOAT_EQ(box.height, 594.0f);
}
