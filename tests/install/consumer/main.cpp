// A tiny application of the installed library: a component of its own, registered and owned.
#include <cstdio>

#include "platform/classes/Classes.h"
#include "platform/rtl/SysUtils.h"

class TZuConsumerThing : public vcl::TComponent {
 public:
  using TComponent::TComponent;
  ZU_CLASS(TZuConsumerThing, vcl::TComponent)
};

int main() {
  vcl::RegisterClass<TZuConsumerThing>();
  vcl::TComponent owner(nullptr);
  auto* thing = new TZuConsumerThing(&owner);
  std::printf("consumer: %s %s\n", vcl::IntToStr(vcl::StrToInt("42")).c_str(),
              vcl::String(thing->ClassName()).c_str());
  return 0;
}
