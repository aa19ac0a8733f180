#include "app/MainWindowPages.h"

#include "app/AddressTilePage.h"
#include "app/GlobalObjects.h"
#include "app/NoticesPage.h"
#include "app/SelfUpdatePage.h"
#include "app/UpdateCheckPage.h"
#include "app/WebServices.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"

MainWindowPages::MainWindowPages(gui::EventRegistry& registry, GlobalObjects& objects)
    : notices(std::make_unique<NoticesPage>(registry, objects.web->notices)),
      updateCheck(std::make_unique<UpdateCheckPage>(registry, objects.web->versionCheck)),
      selfUpdate(std::make_unique<SelfUpdatePage>(registry, objects.web->client, *objects.serverRun)),
      addressTile(std::make_unique<AddressTilePage>(registry, objects.web->addressLookup))
{
}

MainWindowPages::~MainWindowPages() = default;

void MainWindowPages::attach(gui::Form& form)
{
    notices->attach(form);
    updateCheck->attach(form);
    selfUpdate->attach(form);
    addressTile->attach(form);
}
