# Read by cpack before it makes a package: the release notes that go into the
# package must be about the version being packaged.

set(version ${CPACK_PACKAGE_VERSION})
set(dir ${CPACK_ZELK_PACKAGING_DIR})

file(STRINGS ${dir}/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^${CPACK_PACKAGE_NAME} \\(${version}-${CPACK_DEBIAN_PACKAGE_RELEASE}\\) ")
    message(FATAL_ERROR "packaging/changelog: the newest entry is not for ${version}-${CPACK_DEBIAN_PACKAGE_RELEASE}: ${newest}")
endif()

file(READ ${dir}/com.corvash.ZelkAlarm.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${version}\"")
    message(FATAL_ERROR "packaging/com.corvash.ZelkAlarm.metainfo.xml has no <release> for ${version}")
endif()

file(STRINGS ${dir}/zelk-alarm.1 title REGEX "^\\.TH ")
if(NOT title MATCHES "\"Zelk Alarm ${version}\"")
    message(FATAL_ERROR "packaging/zelk-alarm.1 is not about version ${version}: ${title}")
endif()
