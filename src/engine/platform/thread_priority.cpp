#include "engine/platform/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace engine {

void LowerThisThread() {
  constexpr int kLowest = 19;
  // On this system each thread has a niceness of its own. Failing leaves it at the process's, which does no harm.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowest);
}

}  // namespace engine
