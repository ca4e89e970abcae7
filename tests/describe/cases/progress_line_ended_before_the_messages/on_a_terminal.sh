# On a terminal, the progress line is ended before the messages are written: no message shares
# its line, and the line is not written again after them. The headers take the run past the two
# seconds after which the line shows (one leaves a brace open, so each is compiled on its own);
# on a machine fast enough to finish before, there is no line to check and the case passes.
command -v script >/dev/null || { echo "ok"; exit 0; }
mkdir pub
for ((i = 0; i < 100; i++)); do
  printf '#pragma once\n#include <string>\n#include <vector>\n#include <map>\nclass C%d { std::map<std::string, std::vector<int>> m; };\n' "$i" >"pub/h$i.h"
done
printf 'namespace open {\nclass Open {\n' >pub/a_open.h
script -qfec "$ZOR2DESCRIBE -framework F -public pub -o out.xml" terminal.log >/dev/null
echo "status $?"
# Each line as the terminal shows it, its carriage returns turned into line ends.
tr '\r' '\n' <terminal.log | grep -v '^$' >lines.txt
if grep -q 'translation units compiled.*error\|translation units compiled.*does not compile' lines.txt; then
  echo "a message was written into the progress line"
fi
last_message=$(grep -n 'does not compile' lines.txt | tail -1 | cut -d: -f1)
if grep -n 'translation units compiled' lines.txt | cut -d: -f1 | awk -v m="$last_message" '$1 > m' |
  grep -q .; then
  echo "the progress line was written after the messages"
fi
echo "ok"
