#pragma once
// What the fishing state does on the landing screen besides its open data: the two choice
// buttons' states and the places the reward flights start and end. View_Landing implements it,
// so the state reaches the screen through this without seeing the results folder.
namespace engine {
class Transform;
}

enum class LandingButton { Sale, Keep, Next };

class LandingScreen {
public:

    // The keep and sale buttons together.
    virtual void ChangeAllButtonState(bool state) = 0;
    virtual void SetButtonInteractable(LandingButton button, bool state) = 0;
    // Where a flight from that button starts; nullptr when the screen has no such button.
    virtual engine::Transform* ButtonTransform(LandingButton button) const = 0;
    // Where the flights end: the top bar's targets (nullptr without a bar).
    virtual engine::Transform* transExpBar() const = 0;
    virtual engine::Transform* transCoin() const = 0;
    virtual engine::Transform* transDiamond() const = 0;

protected:
    ~LandingScreen() = default;
};
