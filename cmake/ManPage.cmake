# Writes the manual page from its template and the program's own --help and --version texts,
# so the two cannot drift apart. Run as:
#   cmake -DPROGRAM=vistrel -DTEMPLATE=vistrel.1.in -DOUTPUT=vistrel.1 -P ManPage.cmake

# A sanitizer build of the program is run here too; a leak report must not fail the build.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")

function(program_text option result)
  execute_process(COMMAND ${PROGRAM} ${option} OUTPUT_VARIABLE text RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${option} failed: ${code}")
  endif()
  string(STRIP "${text}" text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Plain text as roff shows it: backslashes and hyphens escaped, and no line taken for a request.
function(roff_escaped text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

program_text(--help help)
program_text(--version version)
roff_escaped("${help}" HELP_TEXT)
set(VERSION_TEXT "${version}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
