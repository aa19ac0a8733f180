#include "web/UpdateInfo.h"

UpdateInfoRecord& UpdateInfo()
{
    static UpdateInfoRecord record;
    return record;
}
