# Makes the demonstration coefficient files by running the built KESA on the demonstration
# orientations (DEMO2.CPa), as the KESA workbench would: KESA.CFG in a fixed directory of its
# own, the orientations copied into a work directory, the pause answered by the end of input.
#   cmake -DKESA=<program> -DORIENTATIONS=<DEMO2.CPa> -DSCRATCH=<dir> -DOUTPUT_DIR=<dir> -P CoefficientDemo.cmake
# Gives DEMO1.HCa (the correlated coefficients) and DEMO1.HHa (the same coefficients, the
# demonstration file of the ODF/MDF calculation's defaults).
foreach(var KESA ORIENTATIONS SCRATCH OUTPUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CoefficientDemo.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/work" "${SCRATCH}/fixed")
file(COPY_FILE "${ORIENTATIONS}" "${SCRATCH}/work/KESA.INP")
string(REPEAT " " 50 pad)
# No comma: the coefficient header is read in free form, where a comma would end the title.
set(title "Cu sheet 90% cold rolled (demo) - coefficients")
string(LENGTH "${title}" length)
math(EXPR missing "75 - ${length}")
string(SUBSTRING "${pad}${pad}" 0 ${missing} blanks)
# Cubic crystal, triclinic sample, Euler angles after Bunge, orientation file format 1, all
# orientations of phase 1, Gaussian half width 7 degrees, degrees up to 22.
file(WRITE "${SCRATCH}/fixed/KESA.CFG"
  " 0  200\n\"${title}${blanks}\"\nKESA.INP\n 7  1\n 1 1 1 90 90 90\n 2\n 1\n 1000  0  1\n 0  0  0\n 7\n 22  0\n")
file(WRITE "${SCRATCH}/console.in" "")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "QUINDOL_FIXED_DIR=${SCRATCH}/fixed" "${KESA}"
  WORKING_DIRECTORY "${SCRATCH}/work"
  INPUT_FILE "${SCRATCH}/console.in"
  OUTPUT_FILE "${SCRATCH}/console.out"
  ERROR_FILE "${SCRATCH}/console.out"
  RESULT_VARIABLE exit_code)
file(READ "${SCRATCH}/fixed/STATUS.TEX" status)
string(STRIP "${status}" status)
if(NOT exit_code EQUAL 0 OR NOT status STREQUAL "1" OR NOT EXISTS "${SCRATCH}/work/KESA.HCC")
  message(FATAL_ERROR "KESA did not make the demonstration coefficients (exit ${exit_code}, "
                      "status ${status}); see ${SCRATCH}/console.out")
endif()
file(COPY_FILE "${SCRATCH}/work/KESA.HCC" "${OUTPUT_DIR}/DEMO1.HCa")
file(COPY_FILE "${SCRATCH}/work/KESA.HCC" "${OUTPUT_DIR}/DEMO1.HHa")
