// The loop whose Result dies before its body: it must not compile.
#include <tavoli/tavoli.h>

#include <iostream>

int main() {
  for (const auto& m : tavoli::Year::Compile(1998)->months()) std::cout << m.name << '\n';
}
