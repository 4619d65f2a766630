#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Widgets.h"
#include "shell/SpinerSound.h"
#include "shell/StrCell.h"

// The prize wheel's panel: a strip of prize cells races past a pointer at x = 0, slows down
// and stops on one cell, whose coins the player then collects one a frame. Every sequence
// steps once a frame, so its speeds are per frame and it runs on while the game is paused.
class SpinerBih : public engine::Component {
public:
    // The steps of `intSpin`.
    static constexpr int kReady = 0;
    static constexpr int kRacing = 1;
    static constexpr int kStopped = 2;  // slowing or stopped, a prize to collect
    static constexpr int kCollected = 3;

    std::array<StrCell, 8> masCells{};                         // the prize table
    std::vector<engine::Ref<engine::RectTransform>> listRect;  // the strip's cells, left to right
    engine::Ref<engine::RectTransform> roulette;               // the strip's container
    engine::Vector3 roulettePosition{0, 50, 0};                // the container's resting place
    engine::Ref<engine::GameObject> objPanel;
    std::vector<engine::Ref<engine::Graphic>> grBackGrounds;  // fade in first
    std::vector<engine::Ref<engine::Graphic>> grOnOff;        // then these
    std::vector<engine::Ref<engine::GameObject>> objOnOff;    // hidden while the panel is open
    engine::Ref<engine::Button> btnSpin;
    engine::Ref<engine::Text> txtBtn;
    std::string sprCollect, sprContinue;

    int xWrap = 0;  // the spacing of two cells, measured when the wheel starts
    int intSpin = kReady;
    int price = 0;  // the coins of the current spin

    // The entry of masCells that a roll r of 0..99 wins: 0 is rarest (1%), 2 the most
    // frequent (30%).
    static int CellIndexForRoll(int roll);

    void Start() override;

    void SpinerShow();
    // The spin button: spins, collects, or closes, by the step the wheel is at.
    void PressButton();
    void Spin(int value);  // the argument is not used
    void SpinerHide();
    StrCell GetRandCell() const;

private:
    engine::Routine Opening();
    engine::Routine Spinning();
    engine::Routine Collecting();
    engine::Routine Closing();
    // The cell nearest the pointer on its left (the first cell when none is left of it).
    void ChoosePrize();
    static void SetColor(const std::vector<engine::Ref<engine::Graphic>>& graphics, engine::Color color);
    void SetRoulette(const engine::Vector3& position) const;
    // The button's label and sprite at the end of a step; the key itself before the texts are ready.
    void ShowButton(const std::string& key, const std::string& sprite) const;
    void SetSpinInteractable(bool interactable) const;

    engine::Ref<SpinerSound> sound_;
    engine::Ref<engine::RectTransform> prizeCell_;
};
