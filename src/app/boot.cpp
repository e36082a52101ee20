#include "app/boot.h"

namespace app {

engine::Result<> Boot() { return {}; }

}  // namespace app
