/*
 * Adds the level-play component classes to the registry the caller passes in, each under a string
 * equal to its class name. Nothing is kept here, so a second call with the same registry repeats
 * every Add.
 */
#include "level/LevelTypes.h"

#include "level/GameManager.h"
#include "level/GamePlayMenu.h"
#include "level/LevelData.h"
#include "level/LevelManager.h"
#include "level/LevelSignalReceiver.h"
#include "level/MenuManager.h"
#include "level/OptionController.h"
#include "level/PlayerCameraFollow.h"
#include "level/SingleLevel.h"

namespace sp {

void RegisterLevelTypes(TypeRegistry& registry) {
  registry.Add<GameManager>("GameManager");
  registry.Add<MenuManager>("MenuManager");
  registry.Add<LevelManager>("LevelManager");
  registry.Add<LevelData>("LevelData");
  registry.Add<SingleLevel>("SingleLevel");
  registry.Add<LevelSignalReceiver>("LevelSignalReceiver");
  registry.Add<OptionController>("OptionController");
  registry.Add<GamePlayMenu>("GamePlayMenu");
  registry.Add<PlayerCameraFollow>("PlayerCameraFollow");
}

}  // namespace sp
