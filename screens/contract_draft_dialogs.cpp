// The optional choices of a run: a table challenge for the blind and the
// free relic of a draft.
#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "core/contracts.h"
#include "core/relics.h"
#include "screens/dialog_frame.h"
#include "screens/view_choices.h"
#include "ui/theme.h"

namespace lumora {

namespace {

// Contract dialog.
constexpr Rectangle contractPanel{140, 83, 1000, 630};
constexpr float textX = 168;
constexpr float contractTitleY = 106, contractTitleSize = 31;
constexpr float contractLineY = 151, contractLineSize = 16;
// Columns start at x 168 and 642, rows at y 196, 324 and 452. The third row ends at 560, clear of
// the buttons at 624; a fourth would reach from 580 to 688 and cover them, so this grid holds six
// contracts.
constexpr float contractCardX = 168, contractColumnPitch = 474, contractCardY = 196, contractRowPitch = 128;
constexpr float contractCardWidth = 450, contractCardHeight = 108;
constexpr float contractInset = 17, contractNameDrop = 15, contractNameSize = 21;
constexpr float contractTextDrop = 51, contractTextWidth = 414, contractTextHeight = 44, contractTextSize = 16;
constexpr Rectangle noChallengeButton{168, 624, 230, 44};
constexpr Rectangle decideLaterButton{890, 624, 220, 44};

// Draft dialog.
constexpr Rectangle draftPanel{140, 105, 1000, 590};
constexpr float draftTitleY = 132, draftTitleSize = 33;
constexpr float draftLineY = 184, draftLineSize = 17;
// Three cards fit: they start at 168, 484 and 800, and the last ends at 1096, inside the panel's
// right edge at 1140. A fourth would start at 1116 and run out of the panel.
constexpr float draftCardX = 168, draftCardPitch = 316, draftCardY = 231, draftCardWidth = 296, draftCardHeight = 320;
// The drop is measured from the card's top and added back to it when drawing, so the emblem's
// centre stays at y 305 whatever draftCardY is. The name, text and button heights below are canvas
// positions too: moving the cards means changing them all.
constexpr float draftEmblemDrop = 305 - draftCardY, draftEmblemSize = 37;
constexpr float draftInset = 19, draftInnerWidth = 258;
constexpr float draftNameY = 368, draftNameHeight = 29, draftNameSize = 25;
constexpr float draftTextY = 416, draftTextHeight = 70, draftTextSize = 18;
constexpr float draftButtonY = 497, draftButtonHeight = 38;
constexpr Rectangle passButton{168, 601, 230, 44};
constexpr Rectangle backToMarketButton{890, 601, 220, 44};

constexpr Color cardFill = theme::night;

// "First impression  /  +$4": the name and bonus the rules pay, made once.
const std::string& contractTitle(int id) {
  // Built on the first call and kept for the whole program, so the returned reference stays valid
  // and drawing a frame builds no strings. The index is not checked: `id` must lie from 0 to
  // contractCount - 1.
  static const std::array<std::string, contractCount> titles = [] {
    std::array<std::string, contractCount> made;
    // Starts at 1, so the title of contract 0 stays empty; the dialog never asks for it.
    for (int i = 1; i < contractCount; ++i) {
      made[i] = std::string(contracts[i].name) + "  /  +$" + std::to_string(contracts[i].bonus);
    }
    return made;
  }();
  return titles[static_cast<size_t>(id)];
}

}  // namespace

// Draws and takes input in one pass. A card or "No challenge" sends a Contract action and closes
// the dialog; "Decide later" closes it and leaves the run as it is.
void App::drawContractDialog() {
  drawDialogFrame(ui, contractPanel);
  ui.drawDisplayText("A little extra on the table", textX, contractTitleY, contractTitleSize, theme::ink, false);
  ui.drawText("Optional challenges pay a bonus on a clear. Choose before playing or discarding.", textX, contractLineY,
              contractLineSize, theme::muted, false);

  // Every contract but "None", in the rules' order.
  for (int id = numberOf(ContractId::FirstImpression); id < contractCount; ++id) {
    // Counts from 0 for the grid, while `id` stays the contract's own number. With i = 3 the card
    // is in column 1, row 1, at x 642 and y 324.
    const int i = id - numberOf(ContractId::FirstImpression);
    const Rectangle card{contractCardX + contractColumnPitch * static_cast<float>(i % 2),
                         contractCardY + contractRowPitch * static_cast<float>(i / 2), contractCardWidth,
                         contractCardHeight};
    ui.drawBox(card, cardFill, theme::line, 0.08f);
    ui.drawText(contractTitle(id), card.x + contractInset, card.y + contractNameDrop, contractNameSize, theme::gold,
                true);
    ui.drawWrappedText(contracts[id].description,
                       {card.x + contractInset, card.y + contractTextDrop, contractTextWidth, contractTextHeight},
                       contractTextSize, theme::muted);
    // The whole card is the button. Cards are narrower and lower than their pitches, so they never
    // overlap and one click can choose only one. The loop goes on after a choice, so the remaining
    // cards are still drawn in this frame.
    if (ui.wasClicked(card, true, contractTitle(id))) {
      act({ActionKind::Contract, id});
      closeDialog();
    }
  }

  if (ui.button(noChallengeButton, "No challenge", theme::line, false, true)) {
    // Declining is an action of its own, with contract 0, so the rules hear of it just as they
    // hear of a chosen card.
    act({ActionKind::Contract, 0});
    closeDialog();
  }
  if (ui.button(decideLaterButton, "Decide later", theme::line, false, true)) closeDialog();
}

void App::drawDraftDialog() {
  drawDialogFrame(ui, draftPanel);
  ui.drawDisplayText("Make the build yours", textX, draftTitleY, draftTitleSize, theme::ink, false);
  ui.drawText("Take one free relic. Five slots maximum: sell an owned relic first, or pass.", textX, draftLineY,
              draftLineSize, theme::muted, false);

  for (size_t i = 0; i < run().draftChoices.size(); ++i) {
    const int relic = run().draftChoices[i];
    const RelicInfo& info = relics[relic];
    const Color accent = theme::accent[info.accent];
    const float x = draftCardX + draftCardPitch * static_cast<float>(i);

    ui.drawBox({x, draftCardY, draftCardWidth, draftCardHeight}, cardFill, Fade(accent, 0.7f), 0.08f);
    ui.drawRelicEmblem(relic, {x + draftCardWidth / 2, draftCardY + draftEmblemDrop}, draftEmblemSize, accent);
    ui.drawFittedText(info.name, {x + draftInset, draftNameY, draftInnerWidth, draftNameHeight}, draftNameSize,
                      theme::ink, true);
    ui.drawWrappedText(info.description, {x + draftInset, draftTextY, draftInnerWidth, draftTextHeight}, draftTextSize,
                       theme::muted);

    // Ownership changes only the button's label. Whether it can be pressed comes from the verdict
    // below, which also supplies the sentence handed to the button.
    const bool owned = std::find(run().ownedRelics.begin(), run().ownedRelics.end(), relic) != run().ownedRelics.end();
    // Take carries the position in draftChoices, not the relic's number. The check and the act
    // must use the same `i`, or the button would answer for a different card.
    const Verdict take = check(run(), {ActionKind::Take, static_cast<int>(i)});
    if (ui.button({x + draftInset, draftButtonY, draftInnerWidth, draftButtonHeight},
                  owned ? "Already owned" : "Take for free", accent, true, take.allowed(), take.sentence)) {
      act({ActionKind::Take, static_cast<int>(i)});
      // The dialog stays open unless the action settled the draft. Once it has, the return leaves
      // the loop at once, so no further choices are read from the changed run and the buttons
      // below are not handled.
      if (run().draftResolved) {
        closeDialog();
        return;
      }
    }
  }

  if (ui.button(passButton, "Pass this draft", theme::line, false, true)) {
    act({ActionKind::Pass});
    closeDialog();
  }
  // Sends no action, unlike Pass, so leaving this way does not settle the draft.
  if (ui.button(backToMarketButton, "Back to market", theme::line, false, true)) closeDialog();
}

}  // namespace lumora
