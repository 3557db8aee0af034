// The one writer of the modal state: what opening and closing each dialog resets.
#include <gtest/gtest.h>

#include "app/app.h"
#include "screens/dialog_frame.h"

using namespace lumora;

TEST(DialogFlow, SetupChoicesComeFromTheRunWhenEnteredFromOutside) {
  App app(true);
  app.stage([](Game& g) {
    g.mode = RelicDraft;
    g.starter = Planner;
  });

  // From the table or the menu: the running game's choices.
  for (DialogKind from : {None, Menu}) {
    for (DialogKind to : {RunSetup, NewRun}) {
      app.openDialog(from);
      app.setupMode = EchoTable;
      app.setupStarter = Performer;
      app.openDialog(to);
      EXPECT_EQ(app.dialog(), to);
      EXPECT_EQ(app.setupMode, RelicDraft) << from << " -> " << to;
      EXPECT_EQ(app.setupStarter, Planner) << from << " -> " << to;
    }
  }

  // "Start this run" moves to the confirmation keeping what was chosen.
  app.openDialog(RunSetup);
  app.setupMode = EchoTable;
  app.openDialog(NewRun);
  EXPECT_EQ(app.setupMode, EchoTable);
}

TEST(DialogFlow, StoryOpensAtTheCurrentAnteAndRelicInspectionEndsWithTheDialog) {
  App app(true);
  app.stage([](Game& g) { g.ante = 3; });
  app.storyChapter = 0;
  app.openDialog(ClubStory);
  EXPECT_EQ(app.storyChapter, 2);

  app.inspectRelic(1);
  EXPECT_EQ(app.inspectedSlot(), 1);
  app.closeDialog();
  EXPECT_EQ(app.dialog(), None);
  EXPECT_EQ(app.inspectedSlot(), -1);

  app.inspectRelic(1);
  app.openDialog(Menu);
  EXPECT_EQ(app.inspectedSlot(), -1);
}

TEST(DialogFrame, ContentBoxIsThePanelLessItsPadding) {
  const Rectangle box = dialogContentBox(Rectangle{140, 75, 1000, 650});
  EXPECT_FLOAT_EQ(box.x, 168.0f);
  EXPECT_FLOAT_EQ(box.y, 103.0f);
  EXPECT_FLOAT_EQ(box.width, 944.0f);
  EXPECT_FLOAT_EQ(box.height, 594.0f);
}
