#pragma once

#include "shared/zombie/turbo.h"

namespace morvane {

/// The purple state and the frost. Each runs out on its own timer, whatever happens meanwhile.
class SpecialStates : public Component {
 public:
  SpecialStates(Object& object, Zombie& zombie, Turbo& turbo, Seconds frostTime);

  void ChangeToPurple();
  void DissablePurple();
  void ActiveFrost();
  void ActiveDefrost();

  bool purpleOnlyOneTime = false, frostOnlyOneTime = false;

 protected:
  /// Paints the body and sets the layer from the zombie's colour.
  void ShowZombieColor();
  /// Goes back to the remembered team. A poison that still shows keeps its hold on body and layer.
  void ReturnToTeam();

  Zombie& zombie;

 private:
  Turbo& turbo;
  Seconds frostTime;
  Handle<Object> jellyParicles;
};

}  // namespace morvane
