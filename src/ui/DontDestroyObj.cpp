/*
 * Marks the component's object to survive scene loads once it starts.
 */
#include "ui/DontDestroyObj.h"

#include "platform/engine/Engine.h"

namespace sp {

void DontDestroyObj::Start() { engine().DontDestroyOnLoad(gameObject()); }

}  // namespace sp
